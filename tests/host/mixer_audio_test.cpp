/*
 * Plays sounds through MixerAudio on SDL's dummy driver, which needs no hardware, and judges them
 * by SDL_mixer's own state, by the log, or by the mixed samples caught in its post-mix hook. That
 * hook is called on the audio thread, so what it catches reaches the test through a mutex or a
 * promise. Test clips are shipped files, small WAV files built in memory, or damaged copies of
 * either.
 */
#include "host/mixer_audio.h"

#include "engine/core/log.h"
#include "host/paths.h"
#include "support/temp_folder.h"
#include "support/true_peak.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <gmock/gmock.h>
#include <mutex>

namespace {

const std::string kLoop = ShippedResourceFolder() + "/Sounds/Sounds/ambience.wav";
const std::string kMusic = ShippedResourceFolder() + "/Sounds/Musics/wagon_theme.ogg";

// The hint has to be set before the mixer is constructed by the return, and its priority beats a
// driver named in the environment. "none" names no driver, so no device opens.
MixerAudio OpenWith(const char* driver)
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return {};
}

/// A mono clip of `frames` samples at 44.1 kHz whose every sample differs from its neighbours, of 16 bits, or
/// of 24, which SDL decodes to 32.
std::string ShortWav(int frames, int bytesPerSample = 2)
{
    // Lowest byte first, as WAV wants: 1000 in two bytes is E8 03.
    const auto le = [](uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i)
            text += static_cast<char>(value >> (8 * i) & 0xff);
        return text;
    };
    std::string data;
    // For 24 bits the value moves up by 8, so both widths hold the same sound. Beyond 16 bits only
    // the low part is kept; samples 37 apart still differ from their neighbours.
    for (int i = 0; i < frames; ++i)
        data += le(static_cast<uint32_t>(1000 + 37 * i) << 8 * (bytesPerSample - 2), bytesPerSample);
    const auto frameBytes = static_cast<uint32_t>(bytesPerSample);
    // The 36 counts what follows the size field before the samples: 4 for WAVE, 24 for the format
    // chunk and 8 for the data chunk's header. With one channel, a frame is as long as a sample.
    return "RIFF" + le(36 + static_cast<uint32_t>(data.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) +
           le(1, 2) + le(44100, 4) + le(44100 * frameBytes, 4) + le(frameBytes, 2) + le(8 * frameBytes, 2) +
           "data" + le(static_cast<uint32_t>(data.size()), 4) + data;
}

std::string Bytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// What the mixer sends to the device, from the first sound that is not silence.
class MixRecorder {
public:
    // The mixer has a single post-mix hook and keeps this object's address. The recorder must
    // therefore stay in place, and only one can be in use at a time.
    explicit MixRecorder(size_t samples) : wanted(samples) { Mix_SetPostMix(Record, this); }
    ~MixRecorder() { Mix_SetPostMix(nullptr, nullptr); }

    std::vector<int16_t> Heard()
    {
        std::unique_lock lock(mutex);
        // The limit keeps a stalled mixer from hanging the test; the result is then shorter than
        // wanted, so callers may need to check its size.
        isFull.wait_for(lock, std::chrono::minutes(1), [&] { return heard.size() >= wanted; });
        return heard;
    }

private:
    // Runs on the audio thread, with the length in bytes, two for each sample. Zeros are skipped
    // only until something is heard, so recordings begin at the same sample however long the mixer
    // was silent; later zeros are kept.
    static void Record(void* recorder, Uint8* bytes, int length)
    {
        auto& self = *static_cast<MixRecorder*>(recorder);
        const std::scoped_lock lock(self.mutex);
        const auto* samples = reinterpret_cast<const int16_t*>(bytes);
        for (int i = 0; i < length / 2 && self.heard.size() < self.wanted; ++i)
            if (!self.heard.empty() || samples[i] != 0)
                self.heard.push_back(samples[i]);
        if (self.heard.size() >= self.wanted)
            self.isFull.notify_all();
    }

    size_t wanted;
    std::mutex mutex;
    std::condition_variable isFull;
    std::vector<int16_t> heard;
};

} // namespace

TEST(MixerAudioTest, WithoutADeviceSoundsAreAsLongAsTheMixerFindsThem)
{
    std::map<std::string, float> lengths;
    {
        // In a scope of its own, so this mixer is gone before the next one opens.
        MixerAudio silent = OpenWith("none");
        for (const std::string& file : {kLoop, kMusic}) {
            silent.Stop(silent.Play(file, 1, true));
            lengths[file] = silent.Seconds(file);
        }
    }
    // Not used by name, but it must be open for SDL_mixer to load the files below.
    const MixerAudio audio = OpenWith("dummy");
    for (const auto& [file, seconds] : lengths) {
        Mix_Music* decoded = Mix_LoadMUS(file.c_str());
        // The lengths found without a device have to agree with those of SDL's decoder to a
        // hundredth of a second.
        EXPECT_NEAR(seconds, Mix_MusicDuration(decoded), 0.01) << file;
        Mix_FreeMusic(decoded);
    }
}

TEST(MixerAudioTest, ALoopOutlastsAFloodOfEffectsAndStaysPausedThroughASuspension)
{
    MixerAudio audio = OpenWith("dummy");
    const auto loop = audio.Play(kLoop, 1, true);
    // Plays once, so the flood of 200 effects may take its channel; the loop must keep its own.
    const auto displaced = audio.Play(kLoop, 1, false);
    audio.Play(kMusic, 1, true);
    for (int i = 0; i < 200; ++i)
        audio.Play(kLoop, 0.5f, false);
    audio.SetPaused(loop, true);
    // By now this handle should refer to nothing. If it still paused its old channel, the count at
    // the end would be 2.
    audio.SetPaused(displaced, true);

    audio.SetSuspended(true);
    // Channel -1 asks for a count over all channels, so equal counts mean that each one in use is
    // paused.
    EXPECT_EQ(Mix_Paused(-1), Mix_Playing(-1));
    EXPECT_TRUE(Mix_PausedMusic());
    audio.SetSuspended(false);
    // Lifting the suspension wakes the effects and the music, but not the loop that was paused by
    // hand.
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_FALSE(Mix_PausedMusic());
}

TEST(MixerAudioTest, AStreamReachesTheMix)
{
    // Declared before the mixer, so it is destroyed after it.
    std::promise<void> heard;
    MixerAudio audio = OpenWith("dummy");
    const auto listen = [](void* promise, Uint8* bytes, int length) {
        // A buffer holds length / 2 samples, so this looks at the middle one; the stream may begin
        // partway through a buffer.
        if (reinterpret_cast<const int16_t*>(bytes)[length / 4] == 1234) {
            // The hook goes first, since a second set_value on the same promise would throw.
            Mix_SetPostMix(nullptr, nullptr);
            static_cast<std::promise<void>*>(promise)->set_value();
        }
    };
    const std::future<void> future = heard.get_future();
    Mix_SetPostMix(listen, &heard);
    audio.Feed(audio.PlayStream(), std::vector<int16_t>(AudioDevice::kStreamRate, 1234));
    EXPECT_EQ(future.wait_for(std::chrono::minutes(1)), std::future_status::ready);
}

TEST(MixerAudioTest, EveryShippedSoundAtOnceStaysUnderTheCeilingOfTheTruePeak)
{
    MixerAudio audio = OpenWith("dummy");
    MixRecorder recorder(2 * 22050);
    for (const auto& entry : std::filesystem::directory_iterator(ShippedResourceFolder() + "/Sounds/Sounds"))
        audio.Play(entry.path().string(), 1, false);
    const std::vector<int16_t> heard = recorder.Heard();
    std::vector<float> mix(heard.size());
    // Maps 16-bit samples to the range from -1 to just under 1.
    std::ranges::transform(heard, mix.begin(),
                           [](int16_t sample) { return static_cast<float>(sample) / 32768; });
    // A true peak also counts what the wave reaches between samples, which the largest sample
    // alone would miss.
    const double peak = TruePeakDb(mix);
    EXPECT_LT(peak, -1);
    EXPECT_GT(peak, -2) << "loud enough to be held down";
}

TEST(MixerAudioTest, ALoopSoundsSampleForSampleAsTheMixersOwnCopyWould)
{
    const TempFolder folder;
    // Plain samples are read from the file as the loop plays; packed ones are held as SDL decodes them.
    for (const int bytesPerSample : {2, 3}) {
        const std::string file = folder.Path() + "/loop" + std::to_string(bytesPerSample) + ".wav";
        folder.Write("loop" + std::to_string(bytesPerSample) + ".wav", ShortWav(700, bytesPerSample));
        // Several turns of the loop, across more than one of the device's buffers.
        constexpr size_t kSamples = 2 * 5000;

        // Each from a mixer of its own, since the end of one would be heard at the start of the next.
        std::vector<int16_t> expected;
        {
            const MixerAudio audio = OpenWith("dummy");
            // The reference: SDL converts the whole clip and repeats it itself, endlessly because
            // of the -1.
            Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
            ASSERT_NE(chunk, nullptr);
            MixRecorder recorder(kSamples);
            Mix_PlayChannel(0, chunk, -1);
            expected = recorder.Heard();
            // The channel must stop before its chunk is freed, and the recording is copied before
            // either.
            Mix_HaltChannel(0);
            Mix_FreeChunk(chunk);
        }
        MixerAudio audio = OpenWith("dummy");
        MixRecorder recorder(kSamples);
        audio.Play(file, 1, true);
        EXPECT_EQ(recorder.Heard(), expected) << bytesPerSample << " bytes a sample";
        // Without this, two recordings cut off by the time limit could pass as equal.
        EXPECT_EQ(expected.size(), kSamples);
    }
}

TEST(MixerAudioTest, ADamagedSoundIsNamedInTheLogAndPlaysWhatItHas)
{
    const std::string wav = ShortWav(4410), ogg = Bytes(kMusic);
    std::string flipped = ogg;
    // One bit is flipped in each of 16 bytes. The length stays right, so only the content can give
    // the damage away.
    for (size_t i = ogg.size() / 2; i < ogg.size() / 2 + 16; ++i)
        flipped[i] ^= 0x20;
    const struct {
        std::string name, bytes, fault;
    } damaged[] = {
        {"header.wav", Bytes(ShippedResourceFolder() + "/Sounds/Sounds/cannon_shoot.wav").substr(0, 44),
         "holds no sound"},
        {"cut.wav", wav.substr(0, wav.size() / 2), "cut short"},
        {"cut.ogg", ogg.substr(0, ogg.size() / 2), "cut short"},
        {"flipped.ogg", flipped, "damaged at byte"},
        {"noise.wav", std::string(100, 'x'), "not a sound"},
    };
    const TempFolder folder;
    for (const auto& [name, bytes, fault] : damaged) {
        MixerAudio audio = OpenWith("dummy");
        folder.Write(name, bytes);
        const std::string file = folder.Path() + "/" + name;
        Log::ClearErrors();
        // Once as an effect and once as a loop, then the length is asked for; at least one of the
        // three must log the fault under the file's name.
        for (const bool loop : {false, true})
            audio.Stop(audio.Play(file, 1, loop));
        audio.Seconds(file);
        EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr(file + ": " + fault)));
    }

    // The counterpart: whole files must leave the log empty, so the checks for damage raise no
    // false alarm.
    Log::ClearErrors();
    MixerAudio audio = OpenWith("dummy");
    for (const std::string& file : {kLoop, kMusic})
        EXPECT_GT(audio.Seconds(file), 1) << file;
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}
