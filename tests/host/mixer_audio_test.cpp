#include "host/mixer_audio.h"

#include "host/paths.h"

#include <future>
#include <gtest/gtest.h>

namespace {

const std::string kLoop = ShippedResourceFolder() + "/Sounds/Sounds/ambience.wav";
const std::string kMusic = ShippedResourceFolder() + "/Sounds/Musics/wagon_theme.ogg";

MixerAudio OpenWith(const char* driver)
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return {};
}

} // namespace

TEST(MixerAudioTest, WithoutADeviceSoundsAreAsLongAsTheMixerFindsThem)
{
    std::map<std::string, float> lengths;
    {
        MixerAudio silent = OpenWith("none");
        for (const std::string& file : {kLoop, kMusic}) {
            silent.Stop(silent.Play(file, 1, true));
            lengths[file] = silent.Seconds(file);
        }
    }
    const MixerAudio audio = OpenWith("dummy");
    for (const auto& [file, seconds] : lengths) {
        Mix_Music* decoded = Mix_LoadMUS(file.c_str());
        EXPECT_NEAR(seconds, Mix_MusicDuration(decoded), 0.01) << file;
        Mix_FreeMusic(decoded);
    }
}

TEST(MixerAudioTest, ALoopOutlastsAFloodOfEffectsAndStaysPausedThroughASuspension)
{
    MixerAudio audio = OpenWith("dummy");
    const auto loop = audio.Play(kLoop, 1, true);
    const auto displaced = audio.Play(kLoop, 1, false);
    audio.Play(kMusic, 1, true);
    for (int i = 0; i < 200; ++i)
        audio.Play(kLoop, 0.5f, false);
    audio.SetPaused(loop, true);
    audio.SetPaused(displaced, true);

    audio.SetSuspended(true);
    EXPECT_EQ(Mix_Paused(-1), Mix_Playing(-1));
    EXPECT_TRUE(Mix_PausedMusic());
    audio.SetSuspended(false);
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_FALSE(Mix_PausedMusic());
}

TEST(MixerAudioTest, AStreamReachesTheMix)
{
    std::promise<void> heard;
    MixerAudio audio = OpenWith("dummy");
    const auto listen = [](void* promise, Uint8* bytes, int length) {
        if (reinterpret_cast<const int16_t*>(bytes)[length / 4] == 1234) {
            Mix_SetPostMix(nullptr, nullptr);
            static_cast<std::promise<void>*>(promise)->set_value();
        }
    };
    const std::future<void> future = heard.get_future();
    Mix_SetPostMix(listen, &heard);
    audio.Feed(audio.PlayStream(), std::vector<int16_t>(AudioDevice::kStreamRate, 1234));
    EXPECT_EQ(future.wait_for(std::chrono::minutes(1)), std::future_status::ready);
}
