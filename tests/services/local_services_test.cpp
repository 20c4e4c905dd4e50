/*
 * Runs QuellanAdMgr and the test scene over LocalServices at real pace, where answers cross over
 * from the provider's thread. A test launches the engine over the services, steps it in frames of
 * a sixtieth of a second while an ad is on screen, then polls with StepUntil until the answer has
 * arrived. Launch and Quit can follow each other within one test, while results and logLines stay
 * in the fixture and gather across launches.
 */
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "host/services/local_services.h"
#include "services/ads/quellan_ad_mgr.h"
#include "support/test_engine.h"

#include <fstream>
#include <gmock/gmock.h>
#include <thread>

using namespace testing;

namespace {

/// The test scene over the local providers as the window has them, with events from their own thread.
class LocalServicesThreadTest : public Test {
protected:
    TempFolder folder;
    FakeDevice device;
    FakeSaveStore saves;
    FakePreferences preferences;
    FakeAudio audio;
    FakeFonts fonts;
    std::optional<LocalServices> services;
    std::optional<Engine> engine;
    std::vector<std::string> logLines;
    std::vector<bool> results;

    LocalServicesThreadTest()
    {
        Log::SetSink([this](LogType, std::string_view line) { logLines.emplace_back(line); });
    }

    ~LocalServicesThreadTest() override
    {
        // The engine and services go while the sink can still write to logLines. The sink holds
        // this fixture, so it must be gone before the members are.
        Quit();
        Log::SetSink(nullptr);
    }

    void Launch()
    {
        services.emplace(folder.Path(), device, AdPace::RealTime);
        // The engine's platform is put together from services, so they have to exist first and
        // outlive it.
        engine.emplace(services->AddedTo({&device, &saves, &preferences, &audio, &fonts}),
                       Engine::Options{{TestEngine::BakedResources()}});
        Instantiate(Resources::Template("Scenes/QuellanTestScene"));
    }

    void Start()
    {
        Launch();
        StepUntil([] { return QuellanAdMgr::Instance().isInit; });
    }

    void Quit()
    {
        // The reverse of Launch. Resetting an empty optional does nothing, so the destructor may
        // call this again after a test has quit.
        engine.reset();
        services.reset();
    }

    void Step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame)
            engine->Frame(1.f / 60);
    }

    /// Waits for the provider's thread; the bound only keeps a failure from hanging.
    void StepUntil(const std::function<bool()>& isOver)
    {
        // Frame(0) lets the engine take in what has arrived without any time passing for it.
        // 30,000 tries of at least a millisecond give the provider 30 seconds or more. A failed
        // ASSERT_LT leaves only this function, and the test goes on after it.
        for (int tries = 0; !isOver(); ++tries) {
            ASSERT_LT(tries, 30'000);
            engine->Frame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Tap(std::string_view name)
    {
        const Node* target = Scene::FindNamed(name);
        ASSERT_TRUE(target) << name;
        // Both touches are posted at one point before a frame runs, and Step(2) then gives the
        // scene two frames to answer them.
        Input::PostTouch(0, TouchPhase::Began, target->Position());
        Input::PostTouch(0, TouchPhase::Ended, target->Position());
        Step(2);
    }

    void ShowVideo()
    {
        QuellanAdMgr::Instance().ShowRewardVideo([this, caller = std::this_thread::get_id()](bool isWatched) {
            // The provider works on its own thread, yet the answer has to come on the thread that
            // asked, as results has no lock.
            EXPECT_EQ(std::this_thread::get_id(), caller);
            results.push_back(isWatched);
        });
    }

    void AwaitResult()
    {
        // The count is taken once, when the lambda is made: with two results already there, this
        // waits for a third.
        StepUntil([this, before = results.size()] { return results.size() > before; });
    }

    static bool Shows(std::string_view name) { return Scene::FindNamed(name) != nullptr; }
    static std::string TextOf(std::string_view name)
    {
        return Scene::FindNamed(name)->Get<Text>()->GetText();
    }
};

TEST_F(LocalServicesThreadTest, WatchedAbandonedFailedAndUnreadyVideosEachAnswerOnce)
{
    Start();
    ShowVideo();
    // 301 frames are just over five seconds, enough for the video to end by itself. The answer may
    // still be on its way, hence the wait.
    Step(301);
    StepUntil([this] { return !results.empty(); });

    ShowVideo();
    // 280 frames are about 4.7 seconds, so the video is closed before its end and answers false.
    Step(280);
    Tap("AdCloseBtn");
    AwaitResult();

    // Fail still claims to have a video and Empty does not, but both answer false and neither puts
    // up a close button.
    for (const AdMode mode : {AdMode::Fail, AdMode::Empty}) {
        services->ads.SetMode(mode);
        EXPECT_EQ(QuellanAdMgr::Instance().IsCanPlayVideo(), mode == AdMode::Fail);
        ShowVideo();
        EXPECT_FALSE(Shows("AdCloseBtn"));
        AwaitResult();
    }
    // Ten more seconds give a second answer time to turn up, which would make the list longer than
    // four.
    Step(600);
    EXPECT_THAT(results, ElementsAre(true, false, false, false));

    services->ads.SetMode(AdMode::Ready);
    EXPECT_TRUE(QuellanAdMgr::Instance().IsCanPlayVideo());
}

TEST_F(LocalServicesThreadTest, AVideoTakesAllInputAndPausesTheGameAndItsSound)
{
    Start();
    Time::SetScale(3);
    Tap("mVideoBtn");
    const double gameTime = Time::Now();
    // This touch lands while the video is up. The empty mTip further down shows that the button
    // never got it.
    Tap("mBannerBtn");
    // With the taps this makes about two and a half seconds of video. The game clock has not moved
    // since it was read.
    Step(150);
    EXPECT_EQ(TextOf("AdCountdown"), "3");
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_TRUE(audio.isSuspended);

    Step(155);
    EXPECT_FALSE(Shows("AdCountdown"));
    EXPECT_FALSE(audio.isSuspended);
    // The scale of 3 set before the video is in force again after it.
    EXPECT_FLOAT_EQ(Time::Delta(), 3.f / 60);
    EXPECT_EQ(TextOf("mTip"), "");
    StepUntil([this] { return Value(logLines, Contains(HasSubstr("成功观看完视频获得奖励"))); });
}

TEST_F(LocalServicesThreadTest, TheTestSceneDrivesEveryFormatAndNoKeyIsWrittenDown)
{
    Start();
    EXPECT_FALSE(Shows("BannerStrip"));
    Tap("mBannerBtn");
    EXPECT_EQ(TextOf("mTip"), "播放Banner,isShow:True");
    // The strip comes some time after the button is pressed, but hiding it has to work within the
    // frames of the tap.
    StepUntil([] { return Shows("BannerStrip"); });
    Tap("mHideBannerBtn");
    EXPECT_FALSE(Shows("BannerStrip"));

    QuellanAdMgr::Instance().RegisterInterstitialCallBack(
        [this](bool success) { results.push_back(success); });
    Tap("mCpBtn");
    Tap("AdCloseBtn");
    AwaitResult();
    EXPECT_THAT(results, ElementsAre(true));

    services->ads.SetMode(AdMode::Empty);
    Tap("mVideoBtn");
    EXPECT_EQ(TextOf("mTip"), "激励视频未准备好!");
    Tap("mCpBtn");
    EXPECT_EQ(TextOf("mTip"), "插屏未准备好!");

    // The journal is read while the services still run, so its lines must have reached the file by
    // now.
    std::ifstream file(folder.Path() + "/analytics.jsonl");
    const std::string journal(std::istreambuf_iterator<char>(file), {});
    EXPECT_THAT(journal,
                AllOf(HasSubstr("ad_impression"), HasSubstr("connect"), Not(HasSubstr("placeholder"))));
    EXPECT_THAT(logLines, Each(Not(HasSubstr("placeholder"))));
}

TEST_F(LocalServicesThreadTest, QuittingWithWorkPendingLeavesNothingForTheNextLaunch)
{
    // Quits after 0, 1, 2 and 3 frames, to break off the start at different points.
    for (int frames = 0; frames < 4; ++frames) {
        Launch();
        Step(frames);
        Quit();
    }
    for (const AdMode mode : {AdMode::Ready, AdMode::Fail, AdMode::Empty}) {
        Start();
        services->ads.SetMode(mode);
        ShowVideo();
        Quit();
    }
    Start();
    // 400 frames outlast a whole video, so an answer left over from an earlier launch would show
    // up in results.
    Step(400);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_TRUE(QuellanAdMgr::Instance().IsCanPlayVideo());
}

TEST_F(LocalServicesThreadTest, AJournalThatCannotBeWrittenDisturbsNothingAndIsNamedOnce)
{
    // Write makes the folders on the way, so analytics.jsonl becomes a folder. It has to be there
    // before the services start.
    folder.Write("analytics.jsonl/in_the_way", "");
    Start();
    ShowVideo();
    Step(301);
    StepUntil([this] { return !results.empty(); });
    EXPECT_THAT(results, ElementsAre(true));
    // One matcher in ElementsAre allows exactly one error for the whole run.
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("analytics.jsonl is not an ordinary file")));
}

} // namespace
