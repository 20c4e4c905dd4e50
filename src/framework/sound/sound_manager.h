#pragma once

#include "engine/core/signal.h"
#include "engine/tasks/routine.h"
#include "framework/core/vessa_singleton.h"

#include <map>

struct AudioClip;
class AudioSource;
class ISoundPlayer;
class SoundSource;

namespace SoundDefine {
inline constexpr std::string_view soundsPaths_Sound = "Sounds/Sounds/";
inline constexpr std::string_view soundsPaths_Music = "Sounds/Musics/";
inline constexpr std::string_view soundsPaths_Ori = "Sounds";
} // namespace SoundDefine

enum class SoundType { Music, Sound };

namespace Game {

/// Plays the music and every effect, as far as the player's switches allow.
class SoundManager : public VessaSingleton<SoundManager> {
public:
    /// When a requested effect starts.
    enum class PlayMode { Immediate, Update, LateUpdate };

    /// Volume units a second.
    static constexpr float SoundFadeoutSpeed = 4;

    PlayMode m_PlayMode = PlayMode::Immediate;
    Signal<bool> onBGMEnableChanged;
    Signal<bool> onSoundEnableChanged;
    Signal<bool> onShakedEnableChanged;

    SoundManager();
    ~SoundManager() override;

    const AudioClip* GetAudioClip(std::string_view soundName, SoundType soundType);

    // Effects. One that is requested twice in a frame plays once.

    bool PlaySound2D(std::string_view soundName, float volume = 1, bool isLoop = false);
    bool PlaySound2D(const AudioClip* clip, float volume = 1, bool isLoop = false);
    bool PlaySound3D(std::string_view soundName, Vector2 atPosition, float volume = 1, bool isLoop = false);
    bool PlaySound3D(const AudioClip* clip, Vector2 atPosition, float volume = 1, bool isLoop = false);
    /// Fades out every effect of that clip, whatever `isFade` says.
    void StopSound(std::string_view clipName, bool isFade = true);
    void StopSound(const AudioClip* clip, bool isFade = true);
    void StopAllSound();
    bool IsSoundPlaying(std::string_view soundName) const;
    std::shared_ptr<ISoundPlayer> CreateSoundPlayer(std::string name = {});
    void StopAndReleaseSoundPlayer(std::string_view name);
    void PlayVibrate();

    // Music. While it is switched off, the clip is kept for when it is switched on.

    bool PlayBGM(std::string_view soundName, float volume = 1);
    bool PlayBGM(const AudioClip* clip, float volume = 1);
    bool PlayBGMFadeIn(std::string_view soundName, float fadeInTime, float volume = 1,
                       Callback<> onFinish = nullptr);
    bool PlayBGMFadeIn(const AudioClip* clip, float fadeInTime, float volume = 1,
                       Callback<> onFinish = nullptr);
    void StopBGMFadeOut(float fadeOutTime, Callback<> onFinish = nullptr);
    void CrossFadeBGM(std::string_view soundName, float fadeOutTime, float fadeInTime, float volume = 1);
    void CrossFadeBGM(const AudioClip* clip, float fadeOutTime, float fadeInTime, float volume = 1);
    void StopBGM(bool clearCurrentClip = false);
    void SetBGMVolume(float volume);
    /// Lowers the music under a sound that has to be heard over it, for `seconds`, and lets it back up after.
    void DuckBGM(float seconds);
    bool IsBGMPlaying() const;
    bool IsBGMPlayingWith(std::string_view soundName);
    bool IsBGMPlayingWith(const AudioClip* clip) const;
    void CheckFadeCoroutineAndStop();

    // Switches

    void EnableBGM();
    void DisableBGM();
    void EnableSound();
    void DisableSound();
    void EnableShake();
    void DisableShake();

    void Describe(Fields& fields) override;

protected:
    void OnInit() override;

private:
    struct SoundPlayInfo {
        std::string_view soundName;
        const AudioClip* clip;
        bool is3D;
        Vector2 position;
        float volume;
        PlayMode playMode;
        bool isLoop;
    };

    void Update() override;
    void LateUpdate() override;
    void UpdateDuck();

    void InitAudioSource();
    void LoadSounds();
    static const AudioClip* LoadAudioClip(std::string_view soundName, SoundType soundType);

    bool _PlaySound(const AudioClip* clip, bool is3D, Vector2 atPosition, float volume, PlayMode playMode,
                    bool isLoop);
    void _PlaySoundImmediate(const SoundPlayInfo& info, bool isLoop);
    void FlushRequests();

    Task<> FadeIn(const AudioClip* clip, float fadeInTime, float volume, Callback<> onFinish);
    Task<> FadeOut(float fadeOutTime, Callback<> onFinish);

    std::map<std::string, const AudioClip*, std::less<>> m_AudioClipsDic;
    Ref<AudioSource> m_BGM;
    Ref<Node> m_SoundRoot;
    std::unique_ptr<SoundSource> m_SoundSource;
    /// This frame's requests.
    std::vector<SoundPlayInfo> m_SoundPlayList;
    Routine m_CurrentBGMFadeCoroutine;
    /// The music's volume as asked, before it is lowered under another sound.
    float m_BGMVolume = 1;
    /// How far the music is lowered, from 0 to all the way, and until when (in real time) it stays down.
    float m_Duck = 0;
    double m_DuckUntil = 0;
};

void Read(JsonValue json, SoundManager::PlayMode& mode);

} // namespace Game

using Game::SoundManager;
