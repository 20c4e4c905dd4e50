/*
 * Plays sound effects and vibrations, and switches both on and off in the global settings. A
 * request by name is resolved to a clip, from the cache or the resource manager, and joins a list
 * that admits each clip name once until it is flushed. Depending on the play mode it sounds at
 * once, or when Update or LateUpdate flushes the list. The SoundSource does the playing; OnInit
 * creates it, so set-up must come before playing or stopping.
 */
#include "framework/sound/sound_manager.h"

#include "engine/ui/button.h"
#include "framework/core/global_data_manager.h"
#include "framework/core/quellan_debug.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/sound/menu_cue.h"
#include "framework/sound/sound_source.h"

REGISTER_COMPONENT(SoundManager);

namespace {

constexpr int kSourcesMadeInAdvance = 3;
constexpr float kPulseStrength = 0.6f;
constexpr float kPulseSeconds = 0.08f;

GlobalDataManager& Settings()
{
    return GlobalDataManager::Instance();
}

Node* Adopt(Node* parent, const std::string& name)
{
    // A node of that name already in the scene is reused, and it may bring its own components,
    // which is why the music source is fetched with GetOrAdd.
    Node* found = Scene::FindNamed(name);
    if (!found)
        return Node::Create(name, parent);
    found->SetParent(parent, false);
    return found;
}

} // namespace

void Game::Read(JsonValue json, SoundManager::PlayMode& mode)
{
    ReadEnum(json, mode, {"Immediate", "Update", "LateUpdate"});
}

SoundManager::SoundManager() = default;
// Defined here, where SoundSource is a complete type, as its owning pointer needs in order to
// delete it.
SoundManager::~SoundManager() = default;

void SoundManager::Describe(Fields& fields)
{
    VessaSingleton::Describe(fields);
    fields("m_PlayMode", m_PlayMode);
}

void SoundManager::OnInit()
{
    InitAudioSource();
    LoadSounds();
    DontDes = true;
    Button::onAnyClick->Add({this, [] { MenuCue::Play(MenuCue::Tap); }});
}

void SoundManager::InitAudioSource()
{
    m_BGM = Adopt(node, "[_BGM]")->GetOrAdd<AudioSource>();
    m_BGM->playOnEnable = false;
    m_BGM->locality = 0;

    m_SoundRoot = Adopt(node, "[_SOUND]");
    m_SoundSource = std::make_unique<SoundSource>();
    m_SoundSource->Init(m_SoundRoot.Get(), kSourcesMadeInAdvance, -1);
}

void SoundManager::LoadSounds()
{
    m_AudioClipsDic.clear();
    // The first clip of a name stays; a later one with the same name is logged and left out.
    for (const AudioClip* clip : AudioClip::LoadAll(SoundDefine::soundsPaths_Ori))
        if (!m_AudioClipsDic.emplace(clip->name, clip).second)
            QuellanDebug::LogWarningFormat(
                "SoundManager.LoadSounds() : clip is Exist in m_AudioClipsDic, clip.name = {0}", clip->name);
}

const AudioClip* SoundManager::GetAudioClip(std::string_view soundName, SoundType soundType)
{
    if (soundName.empty())
        return nullptr;
    // The key is the name alone, without the sound type, so a name should stand for one clip
    // across sounds and music.
    if (const auto found = m_AudioClipsDic.find(soundName); found != m_AudioClipsDic.end())
        return found->second;
    const AudioClip* clip = LoadAudioClip(soundName, soundType);
    // A clip that was not found is not stored, so the next request looks for it again.
    if (clip)
        m_AudioClipsDic.emplace(soundName, clip);
    return clip;
}

const AudioClip* SoundManager::LoadAudioClip(std::string_view soundName, SoundType soundType)
{
    std::string path;
    // For a type other than these two, the name itself serves as the whole path.
    if (soundType == SoundType::Sound)
        path = SoundDefine::soundsPaths_Sound;
    else if (soundType == SoundType::Music)
        path = SoundDefine::soundsPaths_Music;
    return ResourceManager::Instance().Load<AudioClip>(path.append(soundName));
}

bool SoundManager::PlaySound2D(std::string_view soundName, float volume, bool isLoop)
{
    // The switch is tested before the lookup, so that no clip is loaded while effects are off.
    return Settings().effectMusic() && PlaySound2D(GetAudioClip(soundName, SoundType::Sound), volume, isLoop);
}

bool SoundManager::PlaySound2D(const AudioClip* clip, float volume, bool isLoop)
{
    return Settings().effectMusic() && _PlaySound(clip, false, {}, volume, m_PlayMode, isLoop);
}

bool SoundManager::PlaySound3D(std::string_view soundName, Vector2 atPosition, float volume, bool isLoop)
{
    return Settings().effectMusic() &&
           PlaySound3D(GetAudioClip(soundName, SoundType::Sound), atPosition, volume, isLoop);
}

bool SoundManager::PlaySound3D(const AudioClip* clip, Vector2 atPosition, float volume, bool isLoop)
{
    return Settings().effectMusic() && _PlaySound(clip, true, atPosition, volume, m_PlayMode, isLoop);
}

bool SoundManager::_PlaySound(const AudioClip* clip, bool is3D, Vector2 atPosition, float volume,
                              PlayMode playMode, bool isLoop)
{
    if (!clip)
        return false;
    // A clip asked for twice before the flush sounds once, with the volume and position of the
    // first request. The second caller still gets true.
    if (std::ranges::find(m_SoundPlayList, clip->name, &SoundPlayInfo::soundName) != m_SoundPlayList.end())
        return true;
    // Immediate requests are listed too, so that a repeat before the next flush is caught.
    m_SoundPlayList.push_back({clip->name, clip, is3D, atPosition, volume, playMode, isLoop});
    if (playMode == PlayMode::Immediate)
        _PlaySoundImmediate(m_SoundPlayList.back(), isLoop);
    return true;
}

void SoundManager::_PlaySoundImmediate(const SoundPlayInfo& info, bool isLoop)
{
    // Tested again because effects may have been switched off between the request and the flush.
    if (!Settings().effectMusic())
        return;
    if (info.is3D)
        m_SoundSource->PlayClip3D(info.clip, info.position, info.volume, isLoop);
    else
        m_SoundSource->PlayClip2D(info.clip, info.volume, isLoop);
}

void SoundManager::Update()
{
    UpdateDuck();
    if (m_SoundSource)
        m_SoundSource->OnUpdate();
    if (m_PlayMode == PlayMode::Update)
        FlushRequests();
}

void SoundManager::LateUpdate()
{
    // Immediate mode is flushed here as well: its requests have already sounded, but while they
    // stay listed their names block new ones.
    if (m_PlayMode != PlayMode::Update)
        FlushRequests();
}

void SoundManager::FlushRequests()
{
    for (const SoundPlayInfo& info : m_SoundPlayList)
        if (info.playMode != PlayMode::Immediate)
            _PlaySoundImmediate(info, info.isLoop);
    m_SoundPlayList.clear();
}

void SoundManager::StopSound(std::string_view clipName, bool isFade)
{
    m_SoundSource->StopClipAll(clipName, isFade);
}

void SoundManager::StopSound(const AudioClip* clip, bool isFade)
{
    m_SoundSource->StopClipAll(clip, isFade);
}

void SoundManager::StopAllSound()
{
    m_SoundSource->StopAll();
}

bool SoundManager::IsSoundPlaying(std::string_view soundName) const
{
    return m_SoundSource->IsSoundPlaying(soundName);
}

std::shared_ptr<ISoundPlayer> SoundManager::CreateSoundPlayer(std::string name)
{
    return m_SoundSource->CreateSoundPlayer(std::move(name));
}

void SoundManager::StopAndReleaseSoundPlayer(std::string_view name)
{
    m_SoundSource->StopAndReleaseSoundPlayer(name);
}

void SoundManager::PlayVibrate()
{
    Device& device = *Platform::Get().device;
    try {
        // A device that reports no haptic pulse gets the plain vibration instead.
        if (!device.HapticPulse(kPulseStrength, kPulseSeconds))
            device.Vibrate();
    } catch (const std::exception&) {
        // A missed buzz is not worth a report.
    }
}

void SoundManager::EnableSound()
{
    // Returning when nothing changes spares the listeners a signal without a change.
    if (Settings().effectMusic())
        return;
    // Stored before the signal, so that a listener may play a sound straight away.
    Settings().SetEffectMusic(true);
    onSoundEnableChanged(true);
}

void SoundManager::DisableSound()
{
    if (!Settings().effectMusic())
        return;
    // The switch holds back new sounds but does not end running ones, so those are stopped here.
    StopAllSound();
    Settings().SetEffectMusic(false);
    onSoundEnableChanged(false);
}

void SoundManager::EnableShake()
{
    if (Settings().shake())
        return;
    // Set before the signal, so that a listener reading the setting sees the new value.
    Settings().SetShake(true);
    onShakedEnableChanged(true);
}

void SoundManager::DisableShake()
{
    if (!Settings().shake())
        return;
    Settings().SetShake(false);
    onShakedEnableChanged(false);
}
