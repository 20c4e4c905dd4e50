/*
 * Gives the voices that SilentAudio hands out a sound on SDL_mixer. Play and PlayStream take the
 * voice from the base class first, so a caller gets one even when the device is closed, a file
 * fails to load or no channel is free. The array of channels then ties voice to channel, and the
 * later calls find their channel through ChannelOf and do nothing for a voice that has none. Loops
 * and streams play a silent chunk that a mixer effect overwrites on the audio thread. The finished
 * mix passes through Limit last.
 */
#include "host/mixer_audio.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/numbers.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
/// Of every sound's level, in the mix before the limiter.
constexpr float kHeadroom = 0.5f;
constexpr float kFullScale = 32768;

// Clamps the share, so a pan of 0.5 gives the left side 0.5 * 255 + 0.5 = 128 and the right side,
// at 1.5, the full 255.
int Level(float share, int full)
{
    return ToInt(Clamp01(share) * static_cast<float>(full) + 0.5f);
}

/// The mixer converts a clip to its own format in a buffer sized for the worst case, several times what the
/// result needs, and keeps the whole buffer for as long as the clip. A clip of no samples keeps its buffer,
/// which shrinking to nothing would free under the mixer's hands.
Mix_Chunk* Shrunk(Mix_Chunk* chunk)
{
    if (chunk && chunk->allocated && chunk->alen > 0)
        if (void* kept = SDL_realloc(chunk->abuf, chunk->alen))
            chunk->abuf = static_cast<Uint8*>(kept);
    return chunk;
}

} // namespace

MixerAudio::MixerAudio()
{
    // Only the rate may differ from what is asked. Limit relies on the samples staying 16-bit.
    isOpen = audio && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr,
                                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0;
    if (!isOpen)
        return;
    Mix_AllocateChannels(kEffectChannels);
    int rate = kSampleRate, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    // The device may have chosen another rate, and the limiter has to be built for the real one.
    Mix_QuerySpec(&rate, &format, &channels);
    limiter.emplace(rate);
    // Room for one buffer of stereo samples, so that Limit need not allocate on the audio thread
    // for a buffer of that size.
    mix.reserve(2 * kBufferSamples);
    // This scales the effect channels but not the music, so SetVolume multiplies the headroom into
    // the music's volume itself.
    Mix_MasterVolume(Level(kHeadroom, MIX_MAX_VOLUME));
    // Comes last because the audio thread may call Limit from here on, and Limit needs the
    // limiter.
    Mix_RegisterEffect(MIX_CHANNEL_POST, Limit, nullptr, this);
}

MixerAudio::~MixerAudio()
{
    if (!isOpen)
        return;
    Mix_FreeMusic(music);
    for (const auto& [file, chunk] : effects)
        Mix_FreeChunk(chunk);
    // Closing stops the audio thread's calls while the queues, loops, limiter and silent chunk
    // they read still exist, since members are destroyed after this body.
    Mix_CloseAudio();
    Mix_Quit();
}

AudioDevice::Voice MixerAudio::Play(const std::string& file, float volume, bool loop)
{
    const Channel playing{SilentAudio::Play(file, volume, loop), loop};
    if (isOpen && file.ends_with(".ogg"))
        PlayMusic(file, playing, volume);
    else if (isOpen)
        PlayEffect(file, playing, volume);
    return playing.voice;
}

AudioDevice::Voice MixerAudio::PlayStream()
{
    const Voice voice = SilentAudio::PlayStream();
    // With every channel held by a loop or stream there is none to give, and the voice stays
    // unheard: Feed then drops its samples.
    if (const auto channel = isOpen ? ChannelForNewEffect() : std::nullopt) {
        auto queue = std::make_shared<SampleQueue>();
        PlayFed(*channel, {.voice = voice, .loops = true, .queue = queue}, SampleQueue::Drain, queue.get(),
                1);
    }
    return voice;
}

void MixerAudio::Feed(Voice stream, const std::vector<int16_t>& samples)
{
    if (const auto channel = ChannelOf(stream); channel && channels[*channel].queue)
        channels[*channel].queue->Put(samples);
}

void MixerAudio::PlayMusic(const std::string& file, const Channel& playing, float volume)
{
    // The new file is loaded before the old music is freed, and freeing halts it. If loading
    // fails, the old music is gone all the same.
    Mix_FreeMusic(std::exchange(music, Mix_LoadMUS(file.c_str())));
    if (!music) {
        Log::Error(file + ": " + Mix_GetError());
        return;
    }
    // The entry must be in place before SetVolume, which finds the channel by its voice.
    channels[kMusicChannel] = playing;
    SetVolume(playing.voice, volume, 0);
    Mix_PlayMusic(music, playing.loops ? kForever : 0);
    // After the start, so that music begun while suspended is held at once.
    ApplyPause(kMusicChannel);
}

void MixerAudio::PlayEffect(const std::string& file, const Channel& playing, float volume)
{
    if (playing.loops) {
        PlayLoop(file, playing, volume);
        return;
    }
    const auto [effect, isNew] = effects.try_emplace(file);
    // A failed load leaves a null entry, so the file is tried and logged once and later plays of
    // it stay quiet.
    if (isNew && !(effect->second = Shrunk(Mix_LoadWAV(file.c_str()))))
        Log::Error(file + ": " + Mix_GetError());
    const auto channel = ChannelForNewEffect();
    if (!effect->second || !channel)
        return;
    // Ending a sound drops its channel's effects. Were the old one left for Mix_PlayChannel to
    // end, the panning set below could go with it.
    Mix_HaltChannel(*channel);
    channels[*channel] = playing;
    SetVolume(playing.voice, volume, 0);
    Mix_PlayChannel(*channel, effect->second, 0);
}

void MixerAudio::PlayLoop(const std::string& file, const Channel& playing, float volume)
{
    const auto [clip, isNew] = loops.try_emplace(file);
    // Loaded or refused once per file, as in PlayEffect. Playings of one file share the clip, and
    // each keeps its own offset.
    if (isNew && !(clip->second = LoopedClip::Load(file)))
        Log::Error(file + ": " + SDL_GetError());
    const auto channel = ChannelForNewEffect();
    if (!clip->second || !channel)
        return;
    Channel looping = playing;
    looping.loop = std::make_shared<LoopedClip::Playing>(clip->second);
    // The channel is copied here, not moved, so the pointer from loop.get() is good whichever
    // argument is evaluated first.
    PlayFed(*channel, looping, LoopedClip::Playing::Fill, looping.loop.get(), volume);
}

// The channel's entry must own `source`, because the mixer keeps only the bare pointer.
void MixerAudio::PlayFed(int channel, Channel playing, Mix_EffectFunc_t effect, void* source, float volume)
{
    Mix_HaltChannel(channel);
    channels[channel] = std::move(playing);
    // Effects run in the order they are registered. The source has to come before any panning, or
    // it would write over the panned sound.
    Mix_RegisterEffect(channel, effect, nullptr, source);
    SetVolume(channels[channel].voice, volume, 0);
    Mix_PlayChannel(channel, &silence, kForever);
}

void MixerAudio::SetVolume(Voice voice, float volume, float pan)
{
    const auto channel = ChannelOf(voice);
    // An empty optional equals no number, so an unknown voice passes both branches. Music ignores
    // the pan.
    if (channel == kMusicChannel) {
        Mix_VolumeMusic(Level(kHeadroom * volume, MIX_MAX_VOLUME));
    } else if (channel) {
        Mix_Volume(*channel, Level(volume, MIX_MAX_VOLUME));
        Mix_SetPanning(*channel, static_cast<Uint8>(Level(1 - pan, 255)),
                       static_cast<Uint8>(Level(1 + pan, 255)));
    }
}

void MixerAudio::SetPaused(Voice voice, bool paused)
{
    if (const auto channel = ChannelOf(voice)) {
        // Remembered even while suspended, so that the right sounds stay paused when the
        // suspension ends.
        channels[*channel].isPaused = paused;
        ApplyPause(*channel);
    }
}

void MixerAudio::Stop(Voice voice)
{
    const auto channel = ChannelOf(voice);
    if (channel == kMusicChannel)
        Mix_HaltMusic();
    else if (channel)
        Mix_HaltChannel(*channel);
}

void MixerAudio::SetSuspended(bool suspended)
{
    // Acts only on a change. The loop runs up to and including kMusicChannel, which follows the
    // last effect channel.
    if (isOpen && std::exchange(isSuspended, suspended) != suspended)
        for (int channel = 0; channel <= kMusicChannel; ++channel)
            ApplyPause(channel);
}

void MixerAudio::ApplyPause(int channel)
{
    // A sound is held for either reason: one paused by its own voice stays silent when the
    // suspension is lifted.
    const bool isHeld = isSuspended || channels[channel].isPaused;
    if (channel == kMusicChannel)
        (isHeld ? Mix_PauseMusic : Mix_ResumeMusic)();
    else
        (isHeld ? Mix_Pause : Mix_Resume)(channel);
}

/// The device takes 16-bit stereo, as it was opened.
void MixerAudio::Limit(int, void* bytes, int length, void* audio)
{
    auto& self = *static_cast<MixerAudio*>(audio);
    const std::span samples(static_cast<int16_t*>(bytes), static_cast<size_t>(length) / sizeof(int16_t));
    self.mix.resize(samples.size());
    // Undoes the headroom: a sample of 16384 becomes 16384 / (0.5 * 32768) = 1, and louder ones go
    // above 1 for the limiter to bring down.
    std::ranges::transform(samples, self.mix.begin(), [](int16_t sample) {
        return static_cast<float>(sample) / (kHeadroom * kFullScale);
    });
    self.limiter->Process(self.mix);
    std::ranges::transform(self.mix, samples.begin(), [](float sample) {
        // Full scale, 1 * 32768, is one more than 16 bits hold, so it is clamped to 32767.
        return static_cast<int16_t>(std::clamp(std::lround(sample * kFullScale), -32768L, 32767L));
    });
}

// Takes the first idle channel, or else the non-looping one with the lowest voice, which counts as
// the oldest. A paused sound still counts as playing and can give way too. None when all of them
// loop.
std::optional<int> MixerAudio::ChannelForNewEffect() const
{
    std::optional<int> oldest;
    for (int channel = 0; channel < kEffectChannels; ++channel) {
        if (!Mix_Playing(channel))
            return channel;
        if (!channels[channel].loops && (!oldest || channels[channel].voice < channels[*oldest].voice))
            oldest = channel;
    }
    return oldest;
}

std::optional<int> MixerAudio::ChannelOf(Voice voice) const
{
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    // Entries not yet used hold voice 0, so a search for 0 would otherwise find one of them.
    if (voice == 0 || found == channels.end())
        return std::nullopt;
    return static_cast<int>(found - channels.begin());
}
