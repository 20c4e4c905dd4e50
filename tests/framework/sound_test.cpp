/*
 * Plays effects and music through the sound manager into a fake audio device that records every
 * start with its volume and whether it was stopped. The files are empty, so nothing is decoded and
 * time moves only as the tests step the engine. What is checked is when a start reaches the
 * device, how fades and switches change it afterwards, and which sounds are left to end by
 * themselves. The switches are stored outside the manager and so survive a restart.
 */
#include "framework/core/global_data_manager.h"
#include "framework/sound/menu_cue.h"
#include "framework/sound/sound_manager.h"
#include "framework/sound/sound_player.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

struct SoundTest : Test, TestEngine {
    SoundTest()
    {
        for (const char* file : {"Sounds/Sounds/pop.wav", "Sounds/Musics/day.ogg", "Sounds/Musics/night.ogg"})
            AddResource(file, "");
    }

    static SoundManager& Sound() { return SoundManager::Instance(); }
};

TEST_F(SoundTest, AnEffectStartsOnceAFrameAndEndsByTheClock)
{
    // Ten requests in one frame are all answered with true but give a single start; the one after
    // the step makes the second.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(Sound().PlaySound2D("pop", 0.5f));
    Step();
    Sound().PlaySound2D("pop", 0.5f);
    ASSERT_EQ(audio.played.size(), 2u);
    // A single shot asked for at 0.5 arrives at 0.25, while the loop in the next test keeps its
    // 0.5.
    EXPECT_EQ(audio.played[0].volume, 0.25f);
    StepSeconds(0.9f);
    EXPECT_TRUE(Sound().IsSoundPlaying("pop"));
    // 0.9 + 0.2 = 1.1 seconds after the last start the effect counts as over, by the clock and
    // without a stop sent to the device.
    StepSeconds(0.2f);
    EXPECT_FALSE(Sound().IsSoundPlaying("pop"));
    EXPECT_FALSE(audio.played[0].isStopped) << "its tail is left to ring out";
    EXPECT_FALSE(Sound().PlaySound2D("unknown"));
}

TEST_F(SoundTest, LoopsPlayUntilTheyAreFadedOut)
{
    for (int i = 0; i < 2; ++i) {
        Sound().PlaySound2D("pop", 0.5f, true);
        StepSeconds(2.5f);
    }
    EXPECT_EQ(audio.played.at(0).volume, 0.5f);
    // Stops both loops of that name, by a fade: at 0.2 seconds they still sound, at 0.3 they are
    // stopped.
    Sound().StopSound("pop");
    StepSeconds(0.2f);
    EXPECT_THAT(audio.played, Each(Field(&FakeAudio::Played::isStopped, false)));
    StepSeconds(0.1f);
    EXPECT_THAT(audio.played, AllOf(SizeIs(2), Each(Field(&FakeAudio::Played::isStopped, true))));
}

TEST_F(SoundTest, AQueuedEffectWaitsForTheUpdate)
{
    // In this mode a request is held back and reaches the device from the manager's update.
    Sound().m_PlayMode = SoundManager::PlayMode::Update;
    Sound().PlaySound3D("pop", {1, 2});
    EXPECT_THAT(audio.played, IsEmpty());
    Step(2);
    EXPECT_THAT(audio.played, SizeIs(1));
}

TEST_F(SoundTest, TheSwitchesOutliveTheGameAndTheMusicWaitsForItsOwn)
{
    Sound().PlaySound2D("pop", 1, true);
    Sound().DisableSound();
    Sound().DisableBGM();
    EXPECT_TRUE(audio.played.at(0).isStopped);

    Restart();
    EXPECT_FALSE(Sound().PlaySound2D("pop"));
    // Accepted although the music is off: the clip is remembered, but the device still has just
    // the one start from before the restart.
    EXPECT_TRUE(Sound().PlayBGM("day"));
    EXPECT_THAT(audio.played, SizeIs(1));
    Sound().EnableBGM();
    // Switching on what is already on must not start the music a second time.
    Sound().EnableBGM();
    EXPECT_THAT(audio.played, SizeIs(2));
    EXPECT_TRUE(Sound().IsBGMPlayingWith("day"));
    EXPECT_FALSE(GlobalDataManager::Instance().shake());
}

TEST_F(SoundTest, CrossFadesOnlyToAnotherClip)
{
    Sound().PlayBGM("day");
    // The clip is already playing, so its volume stays at 1 half a second later.
    Sound().CrossFadeBGM("day", 1, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(audio.played.at(0).volume, 1);
    Sound().CrossFadeBGM("night", 1, 1, 0.8f);
    StepSeconds(0.5f);
    EXPECT_NEAR(audio.played.at(0).volume, 0.5, 0.05);
    StepSeconds(1);
    EXPECT_TRUE(audio.played.at(0).isStopped);
    // The fades run one after the other. After 1.5 seconds the old clip has had its second to go
    // out, and the new one is halfway to 0.8.
    EXPECT_NEAR(audio.played.at(1).volume, 0.4, 0.05);
}

TEST_F(SoundTest, TheMusicMakesRoomForTheEndOfARunAndComesBackAfterIt)
{
    AddResource("Sounds/Sounds/ui_tap.wav", "");
    for (const std::string_view cue : {MenuCue::Win, MenuCue::Lose}) {
        AddResource("Sounds/Sounds/" + std::string(cue) + ".wav", "");
        Sound().PlayBGM("day", 0.8f);
        // The index is fixed now, while the music is the latest start; the cues that follow add
        // entries behind it.
        const auto music = [&, playing = audio.played.size() - 1] { return audio.played.at(playing).volume; };
        MenuCue::Play(MenuCue::Tap);
        StepSeconds(0.2f);
        EXPECT_EQ(music(), 0.8f) << "under a tap";

        MenuCue::Play(cue);
        StepSeconds(0.2f);
        // The cue presses the music down to a quarter, 0.8 to 0.2. The volume set below becomes
        // 0.1 for the same reason, and the full 0.4 is back once the cue is over.
        EXPECT_NEAR(music(), 0.2f, 1e-6) << cue;
        // A fade goes on beneath.
        Sound().SetBGMVolume(0.4f);
        EXPECT_NEAR(music(), 0.1f, 1e-6) << cue;
        StepSeconds(1.4f);
        EXPECT_EQ(music(), 0.4f) << cue;
    }
}

TEST_F(SoundTest, APlayerKeepsItsSourceUntilItIsReleased)
{
    const auto player = Sound().CreateSoundPlayer("narrator");
    Step(2);
    player->Play("pop");
    EXPECT_TRUE(player->IsPlaying());
    Sound().StopAndReleaseSoundPlayer("narrator");
    // The caller still holds the player after its release, and playing on it must do nothing: the
    // device keeps a single, stopped start.
    player->Play("pop");
    EXPECT_THAT(audio.played, ElementsAre(Field(&FakeAudio::Played::isStopped, true)));
}

} // namespace
