/*
 * Plays generated clips through a UIVideoPlayer and recognizes frames by their pixels and the
 * sound by its samples. Clips are written into a temporary folder, Play loads one and runs a
 * frame, and DrawnFrame turns the gray on screen back into a frame number. That ties the tests to
 * the colours and lengths in TestClip. Steps are 1/60 second, so one clip frame lasts three of
 * them.
 */
#include "support/test_canvas.h"
#include "ui/test_clip.h"
#include "ui/widgets/ui_video_player.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

struct VideoTest : testing::Test, TestCanvas {
    TempFolder folder;
    UIVideoPlayer& player = *Show(R"({"rect": {"size": [300, 300]},
        "components": {"Image": {}, "VideoPlayer": {},
                       "UIVideoPlayer": {"coverParent": "Cover", "slider": "Bar", "isUseVideoSize": true}},
        "children": [{"name": "Cover", "rect": {}, "components": {"CanvasGroup": {}}},
                     {"name": "Bar", "rect": {}, "components": {"Slider": {}}}]})")
                                 ->Get<UIVideoPlayer>();

    std::string Clip(const std::string& name)
    {
        TestClip::Write(folder.Path() + "/" + name);
        return folder.Path() + "/" + name;
    }

    void Play(const std::string& url)
    {
        // The clip is set before playing, and one step is run so that a picture can be drawn.
        player.SetData(url, nullptr);
        player.Play();
        Step();
    }

    /// Read from the pixels on screen; -1 when nothing is drawn.
    int DrawnFrame()
    {
        const std::vector<Quad>& quads = Draw().Quads();
        if (quads.empty())
            return -1;
        const std::vector<uint8_t>& pixels = quads.front().sprite->bitmap.rgba;
        // Pixels are four bytes, red first, so these are the red and blue of the last pixel. A
        // picture that is upside down or has red and blue swapped fails here.
        EXPECT_GT(pixels.at(pixels.size() - 4), pixels.at(pixels.size() - 2) + 200) << "red at the bottom";
        // Reads the green of the first pixel. Conversion to video range and back can lose a
        // little, which the added 1 and the rounding absorb: frame 10 has gray 60, comes back as
        // about 59, and 60 / 6 gives 10.
        return static_cast<int>(std::lround(static_cast<float>(pixels.at(1) + 1) / TestClip::GrayOf(1)));
    }

    bool IsCovered() const { return player.coverParent->node->IsActive(); }
};

TEST_F(VideoTest, AClipIsPreparedPlayedAndStopped)
{
    std::string events;
    // Playing is requested before there is a clip. The request must last until SetData supplies
    // one, and the frame count is -1 until then.
    player.Play([&] { events += "play "; });
    Step(5);
    EXPECT_EQ(player.GetMaxFrame(), -1);
    player.SetData("file://" + Clip("clip.mp4"), [&] { events += "preloaded"; });
    Step(2);
    EXPECT_EQ(events, "play preloaded");
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(player.GetMaxFrame(), TestClip::kFrames);
    EXPECT_NEAR(player.GetTime(), 2, 0.01);
    // The height of 300 is kept and the width follows the clip's 100 by 60: 300 * 100 / 60 = 500.
    EXPECT_EQ(player.GetRect()->Size(), (Vector2{500, 300}));
    EXPECT_EQ(DrawnFrame(), 0);

    // 31 steps are about 0.52 seconds, or 10.3 clip frames, so frame 10 is up and the slider
    // stands at 10 / 40.
    Step(31);
    EXPECT_EQ(DrawnFrame(), 10);
    EXPECT_FLOAT_EQ(player.slider->Value(), 0.25f);
    // Runs past the end of the clip, where the last picture must stay.
    StepSeconds(2);
    EXPECT_EQ(DrawnFrame(), TestClip::kFrames - 1);

    player.Stop();
    EXPECT_EQ(DrawnFrame(), -1);
    EXPECT_TRUE(IsCovered());
    // The cover is active at once but starts transparent, and is fully opaque 1.1 seconds later.
    EXPECT_EQ(player.coverParent->alpha, 0);
    StepSeconds(1.1f);
    EXPECT_EQ(player.coverParent->alpha, 1);
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

TEST_F(VideoTest, EveryFrameCanBeSoughtFromEitherSide)
{
    for (const char* name : {"clip.mp4", "clip.mkv"}) {
        Play(Clip(name));
        // Both strides visit all 40 frames. 39 is one less than the count, so it walks backwards:
        // 0, 39, 38. 23 shares no factor with 40 and jumps both ways: 0, 23, 6, 29.
        for (const int stride : {TestClip::kFrames - 1, 23}) {
            for (int i = 0; i < TestClip::kFrames; ++i) {
                const int frame = i * stride % TestClip::kFrames;
                // Aims at the middle of the frame, where rounding cannot tip the seek into a
                // neighbour.
                player.SetFrame((frame + 0.5f) / TestClip::kFrames);
                Step();
                EXPECT_EQ(DrawnFrame(), frame) << name;
            }
        }
        player.Stop();
    }
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

TEST_F(VideoTest, TheSoundFollowsThePicture)
{
    Play(Clip("clip.mp4"));
    StepSeconds(0.5f);
    // Jumps from the silent first second to 1.5 seconds, inside the tone, with half a second of
    // clip left.
    player.SetFrame(0.75f);
    StepSeconds(1);
    player.Stop();

    // The seek starts a new sound. The first must be nearly silent, and the second must last the
    // remaining 0.5 seconds, at two values per tick, and be loud from its start.
    ASSERT_EQ(audio.played.size(), 2u);
    const auto &before = audio.played[0], &after = audio.played[1];
    EXPECT_TRUE(before.isStopped && after.isStopped);
    EXPECT_LT(std::ranges::max(before.fed), 100);
    EXPECT_NEAR(after.fed.size() / 2.0 / AudioDevice::kStreamRate, 0.5, 0.06);
    EXPECT_GT(*std::max_element(after.fed.begin(), after.fed.begin() + 8000), 8000);
}

TEST_F(VideoTest, AFileThatCannotBePlayedLogsAnErrorAndLeavesTheCoverUp)
{
    const std::string whole = Clip("whole.mp4");
    folder.Write("notes.txt", std::string(5000, 'a'));
    folder.Write("list.ffconcat", "ffconcat version 1.0\nfile whole.mp4\n");
    // Some entries lead to a good clip by a route the player must refuse, such as a list file or
    // the concat: prefix. The two cut clips must stay last, because the loop below shortens the
    // final two entries.
    std::vector<std::string> urls{folder.Path() + "/missing.mp4",
                                  folder.Path() + "/notes.txt",
                                  folder.Path() + "/list.ffconcat",
                                  folder.Path(),
                                  "concat:" + whole,
                                  "http://localhost/clip.mp4",
                                  Clip("cut.mp4"),
                                  Clip("cut.mkv")};
    for (const std::string& cut : {urls.end()[-2], urls.back()})
        std::filesystem::resize_file(cut, std::filesystem::file_size(cut) * 2 / 3);

    for (const std::string& url : urls) {
        Play(url);
        Step(3);
        // Demands exactly one error that names the url, so errors are cleared after each round.
        EXPECT_THAT(Log::Errors(), testing::ElementsAre(testing::HasSubstr(url)));
        EXPECT_TRUE(IsCovered()) << url;
        EXPECT_EQ(DrawnFrame(), -1) << url;
        Log::ClearErrors();
    }
    // After all the failures the same player must still play a good clip.
    Play(whole);
    EXPECT_EQ(DrawnFrame(), 0);
}

} // namespace
