#pragma once

#include "engine/audio/true_peak_limiter.h"
#include "host/looped_clip.h"
#include "host/sample_queue.h"
#include "host/sdl_handle.h"
#include "host/silent_audio.h"

#include <SDL_mixer.h>
#include <array>

/// Plays through the system's audio device, and is silent when there is none. WAV files are kept in memory,
/// in the mixer's format, or as the file holds them for a sound that loops (looped_clip.h); Ogg files are
/// music, streamed one at a time. Everything is mixed 6 dB under its level, so that a crowd of sounds has
/// room before it clips, and brought back up through a limiter on the way out.
class MixerAudio final : public SilentAudio {
public:
    MixerAudio();
    /// The mixer holds on to it.
    MixerAudio(const MixerAudio&) = delete;
    ~MixerAudio() override;

    /// When every channel is busy, the oldest sound that does not loop gives way.
    Voice Play(const std::string& file, float volume, bool loop) override;
    Voice PlayStream() override;
    void Feed(Voice stream, const std::vector<int16_t>& samples) override;
    void SetVolume(Voice voice, float volume, float pan) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    void SetSuspended(bool suspended) override;

private:
    static constexpr int kEffectChannels = 48;
    /// Ours only: the mixer has separate calls for music.
    static constexpr int kMusicChannel = kEffectChannels;

    struct Channel {
        Voice voice = 0;
        bool loops = false;
        bool isPaused = false;
        /// Of a stream.
        std::shared_ptr<SampleQueue> queue;
        std::shared_ptr<LoopedClip::Playing> loop;
    };

    void PlayMusic(const std::string& file, const Channel& playing, float volume);
    void PlayEffect(const std::string& file, const Channel& playing, float volume);
    void PlayLoop(const std::string& file, const Channel& playing, float volume);
    /// Plays silence over and over on `channel`, for `effect` to write over.
    void PlayFed(int channel, Channel playing, Mix_EffectFunc_t effect, void* source, float volume);
    std::optional<int> ChannelForNewEffect() const;
    std::optional<int> ChannelOf(Voice voice) const;
    void ApplyPause(int channel);
    /// A mixer effect on the whole mix.
    static void Limit(int channel, void* bytes, int length, void* audio);

    SdlSubsystem audio{SDL_INIT_AUDIO};
    bool isOpen = false;
    bool isSuspended = false;
    std::array<Channel, kEffectChannels + 1> channels;
    std::map<std::string, Mix_Chunk*> effects;
    std::map<std::string, std::shared_ptr<const LoopedClip>> loops;
    Mix_Music* music = nullptr;
    /// A stream's channel loops this, and an effect writes the stream over it.
    std::array<Uint8, 4096> zeros{};
    Mix_Chunk silence{0, zeros.data(), sizeof zeros, MIX_MAX_VOLUME};
    std::optional<TruePeakLimiter> limiter;
    /// The mix, on its way through the limiter.
    std::vector<float> mix;
};
