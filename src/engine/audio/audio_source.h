#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/platform/platform.h"
#include "engine/scene/component.h"

/// Plays one sound at a time, while it is live. Whether it plays follows from the simulation's clock and the
/// clip's length, never from the device.
class AudioSource final : public Component {
public:
    // These count from the next Play.
    const AudioClip* clip = nullptr;
    bool playOnEnable = true;
    /// 0 sounds the same everywhere; 1 comes from the node's place, as the main camera sees it.
    float locality = 0;

    /// From the clip's start.
    void Play();
    /// Plays `oneShot` once, at `volumeScale` times the source's volume.
    void PlayOnce(const AudioClip* oneShot, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    /// Held to 0..1.
    void SetVolume(float newVolume);
    bool Loop() const { return loop; }
    /// A sound that is playing ends with its present pass, or goes round again after it.
    void SetLoop(bool isLooping) { loop = isLooping; }

    void Describe(Fields& fields) override;

private:
    struct Playback {
        const AudioClip* clip;
        AudioDevice::Voice voice;
        float scale;
        float seconds;
        double passEnd;
        bool isOneShot;
        bool deviceLoops;
    };

    void Enabled() override;
    void Disabled() override { Stop(); }
    void LateUpdate() override;

    void Begin(const AudioClip* sound, float scale, bool isOneShot);
    void FinishPass();
    float Loudness(float scale) const;
    void ApplyMix();

    float volume = 1;
    bool loop = false;
    std::optional<Playback> playback;
};
