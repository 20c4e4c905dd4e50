/*
 * Runs the one music source through starting, stopping, fades and ducking. Volume changes go
 * through SetBGMVolume, which keeps the asked volume in m_BGMVolume and lays the duck over it, so
 * a fade and a duck can overlap. The fade that runs is held in m_CurrentBGMFadeCoroutine, and a
 * new fade stops it first. A cross-fade is a fade-out whose callback starts the fade-in.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "framework/core/global_data_manager.h"
#include "framework/sound/sound_manager.h"

namespace {

// Keeps a fade time of 0 from dividing by zero. With a frame of 0.016 s the step is then 160,
// which Clamp01 cuts to 1, so the fade is done in one step.
constexpr float kShortestFade = 1e-4f;
/// Of the music's volume, under a sound it makes room for: 12 dB down.
constexpr float kDuckedShare = 0.25f;
constexpr float kDuckFallSeconds = 0.08f;
constexpr float kDuckRiseSeconds = 0.6f;

float FadeStep(float fadeTime)
{
    return Time::Delta() / std::max(fadeTime, kShortestFade);
}

} // namespace

bool SoundManager::PlayBGM(std::string_view soundName, float volume)
{
    return PlayBGM(GetAudioClip(soundName, SoundType::Music), volume);
}

bool SoundManager::PlayBGM(const AudioClip* clip, float volume)
{
    if (!clip || !m_BGM)
        return false;
    m_BGM->Stop();
    m_BGM->clip = clip;
    m_BGM->locality = 0;
    SetBGMVolume(volume);
    m_BGM->SetLoop(true);
    // With the switch off, the clip, volume and loop are still set and the result is still true,
    // so EnableBGM only has to call Play.
    if (GlobalDataManager::Instance().bgMusic())
        m_BGM->Play();
    return true;
}

bool SoundManager::PlayBGMFadeIn(std::string_view soundName, float fadeInTime, float volume,
                                 Callback<> onFinish)
{
    return PlayBGMFadeIn(GetAudioClip(soundName, SoundType::Music), fadeInTime, volume, std::move(onFinish));
}

bool SoundManager::PlayBGMFadeIn(const AudioClip* clip, float fadeInTime, float volume, Callback<> onFinish)
{
    if (!clip || !m_BGM)
        return false;
    CheckFadeCoroutineAndStop();
    m_CurrentBGMFadeCoroutine = StartRoutine(this, FadeIn(clip, fadeInTime, volume, std::move(onFinish)));
    return true;
}

void SoundManager::StopBGMFadeOut(float fadeOutTime, Callback<> onFinish)
{
    if (!m_BGM)
        return;
    // With nothing to fade, the callback runs at once, so a cross-fade from silence goes straight
    // to its fade-in.
    if (!m_BGM->IsPlaying()) {
        onFinish();
        return;
    }
    CheckFadeCoroutineAndStop();
    m_CurrentBGMFadeCoroutine = StartRoutine(this, FadeOut(fadeOutTime, std::move(onFinish)));
}

void SoundManager::CrossFadeBGM(std::string_view soundName, float fadeOutTime, float fadeInTime, float volume)
{
    // The callback may run many frames later, when the caller's string is gone, so it holds its
    // own copy of the name.
    if (!IsBGMPlayingWith(soundName))
        StopBGMFadeOut(fadeOutTime,
                       [=, this, name = std::string(soundName)] { PlayBGMFadeIn(name, fadeInTime, volume); });
}

void SoundManager::CrossFadeBGM(const AudioClip* clip, float fadeOutTime, float fadeInTime, float volume)
{
    if (!IsBGMPlayingWith(clip))
        StopBGMFadeOut(fadeOutTime, [=, this] { PlayBGMFadeIn(clip, fadeInTime, volume); });
}

Task<> SoundManager::FadeIn(const AudioClip* clip, float fadeInTime, float volume, Callback<> onFinish)
{
    PlayBGM(clip, 0);
    // A fade of 0.4 s to volume 0.8 with frames of 0.1 s sets 0.2, 0.4, 0.6 and 0.8.
    for (float progress = 0; progress < 1;) {
        progress += FadeStep(fadeInTime);
        SetBGMVolume(Clamp01(progress) * volume);
        co_await NextFrame();
    }
    m_CurrentBGMFadeCoroutine = {};
    onFinish();
}

Task<> SoundManager::FadeOut(float fadeOutTime, Callback<> onFinish)
{
    // Taken from the asked volume, not from the source, whose volume may already be ducked and
    // would then be lowered twice.
    const float startVolume = m_BGMVolume;
    for (float progress = 0; progress < 1;) {
        progress += FadeStep(fadeOutTime);
        SetBGMVolume((1 - Clamp01(progress)) * startVolume);
        co_await NextFrame();
    }
    StopBGM();
    // Has to come before the callback: in a cross-fade that calls PlayBGMFadeIn, which would
    // otherwise stop this very routine, and clearing later would drop the handle of the new fade.
    m_CurrentBGMFadeCoroutine = {};
    onFinish();
}

void SoundManager::CheckFadeCoroutineAndStop()
{
    std::exchange(m_CurrentBGMFadeCoroutine, {}).Stop();
}

void SoundManager::StopBGM(bool clearCurrentClip)
{
    if (!m_BGM)
        return;
    m_BGM->Stop();
    // Unless it is cleared, the clip stays on the source, and EnableBGM can start it again after
    // DisableBGM.
    if (clearCurrentClip)
        m_BGM->clip = nullptr;
}

void SoundManager::SetBGMVolume(float volume)
{
    m_BGMVolume = Clamp01(volume);
    // At m_Duck 0 the factor is 1, at 1 it is 0.25. A volume of 0.8 at half duck gives 0.8 * 0.625
    // = 0.5.
    if (m_BGM)
        m_BGM->SetVolume(m_BGMVolume * (1 - (1 - kDuckedShare) * m_Duck));
}

void SoundManager::DuckBGM(float seconds)
{
    // A shorter request can't cut a longer one: 3 s asked now and 1 s asked a second later still
    // end at 3 s.
    m_DuckUntil = std::max(m_DuckUntil, Time::RealNow() + seconds);
}

/// In real time, since the game may stand still under the sound.
void SoundManager::UpdateDuck()
{
    const bool isDown = Time::RealNow() < m_DuckUntil;
    if (!isDown && m_Duck == 0)
        return;
    // A frame of 0.02 s lowers the music by a quarter of the way. The clamp on the way up ends at
    // exactly 0, which the early return above relies on.
    m_Duck = isDown ? std::min(1.f, m_Duck + Time::RealDelta() / kDuckFallSeconds)
                    : std::max(0.f, m_Duck - Time::RealDelta() / kDuckRiseSeconds);
    SetBGMVolume(m_BGMVolume);
}

bool SoundManager::IsBGMPlaying() const
{
    return m_BGM && m_BGM->IsPlaying();
}

bool SoundManager::IsBGMPlayingWith(std::string_view soundName)
{
    return IsBGMPlayingWith(GetAudioClip(soundName, SoundType::Music));
}

bool SoundManager::IsBGMPlayingWith(const AudioClip* clip) const
{
    return IsBGMPlaying() && m_BGM->clip == clip;
}

void SoundManager::EnableBGM()
{
    // Returning early keeps the signal to real changes of the switch.
    if (GlobalDataManager::Instance().bgMusic())
        return;
    GlobalDataManager::Instance().SetBgMusic(true);
    if (m_BGM)
        m_BGM->Play();
    onBGMEnableChanged(true);
}

void SoundManager::DisableBGM()
{
    if (!GlobalDataManager::Instance().bgMusic())
        return;
    GlobalDataManager::Instance().SetBgMusic(false);
    StopBGM();
    onBGMEnableChanged(false);
}
