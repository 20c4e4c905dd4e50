/*
 * Gives a caller a source of its own to play clips on, behind an interface that hides the pool.
 * The pool's CreateSoundPlayer builds the player around a source it has taken out, and Release
 * hands that source back. In between, the caller sets volume, loop and locality and may play one
 * clip after another.
 */
#pragma once

#include "engine/audio/audio_source.h"

struct AudioSourceInfo;
class SoundSource;

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    virtual const std::string& Name() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool Is2D() const = 0;
    virtual void SetIs2D(bool is2D) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void Play(const AudioClip* clip) = 0;
    virtual void Play(std::string_view soundName) = 0;
    virtual void Stop() = 0;
    /// Gives the source back. The player is silent from then on.
    virtual void Release() = 0;
};

/// Has one of the pool's sources to itself until it is released.
class SoundPlayer final : public ISoundPlayer {
public:
    SoundPlayer(AudioSourceInfo& info, SoundSource& soundSource, std::string name);

    const std::string& Name() const override { return name; }
    // After release the getters still answer: not playing, volume 0, no loop.
    bool IsPlaying() const override { return source && source->IsPlaying(); }
    bool Is2D() const override;
    void SetIs2D(bool is2D) override;
    float Volume() const override { return source ? source->Volume() : 0; }
    void SetVolume(float volume) override;
    bool Loop() const override { return source && source->Loop(); }
    void SetLoop(bool loop) override;
    void Play(const AudioClip* clip) override;
    void Play(std::string_view soundName) override;
    void Stop() override;
    void Release() override;

private:
    // Refers into the pool's deque, whose entries stay in place as it grows at the end. The pool
    // has to outlive a player that is still to be released.
    AudioSourceInfo& audioSourceInfo;
    SoundSource& soundSource;
    std::string name;
    /// Null once released.
    Ref<AudioSource> source;
};
