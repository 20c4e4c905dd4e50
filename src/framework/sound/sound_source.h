#pragma once

#include "engine/core/math.h"
#include "engine/tasks/task.h"
#include "framework/sound/sound_player.h"

#include <deque>
#include <memory>

struct AudioSourceInfo {
    const AudioClip* clip = nullptr;
    Ref<AudioSource> source;
    Ref<Node> go;
    /// A SoundPlayer has it, so falling silent does not make it idle.
    bool isHeld = false;

    void Reset();
};

/// The pool of sources that effects play on.
class SoundSource {
public:
    /// A `maxCount` below 1 is no limit.
    void Init(Node* root, int preInitSourceCount, int maxCount);

    /// A single sound is heard at `volume` squared, a loop at `volume`.
    bool PlayClip2D(const AudioClip* clip, float volume, bool isLoop);
    bool PlayClip3D(const AudioClip* clip, Vector2 position, float volume, bool isLoop);
    /// They fade out, whatever `isFade` says.
    void StopClipAll(const AudioClip* clip, bool isFade);
    void StopClipAll(std::string_view clipName, bool isFade);
    void StopAll();
    /// Takes back the sources that have finished.
    void OnUpdate();

    bool IsSoundPlaying(std::string_view soundName) const;
    bool IsPlaying() const { return !m_AudioSourceUsingList.empty(); }
    int SourceCount() const;

    /// Null at the limit.
    AudioSourceInfo* PopIdleSource();
    void PushSource(AudioSourceInfo* info);

    std::shared_ptr<ISoundPlayer> CreateSoundPlayer(std::string name);
    void StopAndReleaseSoundPlayer(std::string_view name);

private:
    friend class SoundPlayer;

    AudioSourceInfo* CreateAudioSource();
    AudioSource* Prepare(const AudioClip* clip, float volume, bool isLoop, float locality);
    void Silence(AudioSourceInfo* info);
    void FadeOutWhere(const auto& isWanted);
    Task<> FadeOut(AudioSourceInfo* info);

    /// Owns them. One that is fading out is on neither list.
    std::deque<AudioSourceInfo> sources;
    std::vector<AudioSourceInfo*> m_AudioSourceIdleList;
    std::vector<AudioSourceInfo*> m_AudioSourceUsingList;
    std::vector<std::shared_ptr<SoundPlayer>> m_SoundPlayerList;
    Ref<Node> m_Root;
    int m_MaxCount = 0;
};
