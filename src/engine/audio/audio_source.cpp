#include "engine/audio/audio_source.h"

#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(AudioSource);

namespace {

/// A sound wholly in one ear is tiring.
constexpr float kWidestPan = 0.6f;

AudioDevice& Speakers()
{
    return *Platform::Get().audio;
}

/// From the middle of the main camera's view, where 1 is its edge.
Vector2 PlaceInView(const Node& node)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return {};
    const Rect view = camera->View();
    const Vector2 offset = node.Position() - view.Center();
    return {2 * offset.x / view.Width(), 2 * offset.y / view.Height()};
}

} // namespace

void AudioSource::Play()
{
    Begin(clip, 1, false);
}

void AudioSource::PlayOnce(const AudioClip* oneShot, float volumeScale)
{
    Begin(oneShot, volumeScale, true);
}

void AudioSource::Stop()
{
    // A sound whose time is up is left to ring out: the device runs a buffer behind the clock.
    if (playback && (playback->deviceLoops || Time::RealNow() < playback->passEnd))
        Speakers().Stop(playback->voice);
    playback.reset();
}

bool AudioSource::IsPlaying() const
{
    return playback && ((loop && !playback->isOneShot) || Time::RealNow() < playback->passEnd);
}

void AudioSource::SetVolume(float newVolume)
{
    volume = Clamp01(newVolume);
    if (playback)
        ApplyMix();
}

void AudioSource::Describe(Fields& fields)
{
    fields("clip", clip);
    fields("volume", volume);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
    fields("locality", locality);
}

void AudioSource::Enabled()
{
    if (playOnEnable)
        Play();
}

void AudioSource::LateUpdate()
{
    if (playback && Time::RealNow() >= playback->passEnd)
        FinishPass();
    if (playback && locality > 0)
        ApplyMix();
}

void AudioSource::Begin(const AudioClip* sound, float scale, bool isOneShot)
{
    Stop();
    if (!sound || !IsLive())
        return;
    const bool loops = loop && !isOneShot;
    const float seconds = Speakers().Seconds(sound->file);
    const AudioDevice::Voice voice = Speakers().Play(sound->file, Loudness(scale), loops);
    playback = Playback{sound, voice, scale, seconds, Time::RealNow() + seconds, isOneShot, loops};
    if (locality > 0)
        ApplyMix();
}

void AudioSource::FinishPass()
{
    if (!IsPlaying())
        Stop();
    else if (playback->deviceLoops)
        playback->passEnd += playback->seconds;
    else
        Begin(playback->clip, playback->scale, false);
}

/// Everything in view is heard in full; beyond it, a sound fades with its distance.
float AudioSource::Loudness(float scale) const
{
    const Vector2 place = locality > 0 ? PlaceInView(*node) : Vector2{};
    const float distance = std::max({1.f, std::abs(place.x), std::abs(place.y)});
    return volume * scale * Lerp(1.f, 1 / distance, locality);
}

void AudioSource::ApplyMix()
{
    const float side = locality > 0 ? std::clamp(PlaceInView(*node).x, -1.f, 1.f) : 0;
    Speakers().SetVolume(playback->voice, Loudness(playback->scale), side * kWidestPan * locality);
}
