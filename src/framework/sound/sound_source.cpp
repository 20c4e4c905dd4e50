/*
 * Lends audio sources to effects and players and takes them back for reuse. PopIdleSource moves an
 * entry from the idle list to the using list, or creates one, and Prepare sets it up for a clip.
 * OnUpdate returns those that have finished, while loops run until they are stopped and held
 * sources until their player is released. Stopping by clip or name goes through a fade, StopAll
 * acts at once.
 */
#include "framework/sound/sound_source.h"

#include "engine/core/time.h"
#include "framework/sound/sound_manager.h"

#include <fmt/core.h>

// Needs source and go to be set. Volume and locality stay as they were, so whoever takes the entry
// sets them.
void AudioSourceInfo::Reset()
{
    clip = nullptr;
    isHeld = false;
    source->clip = nullptr;
    source->playOnEnable = false;
    source->SetLoop(false);
    go->SetActive(false);
    go->SetLocalPosition({});
}

void SoundSource::Init(Node* root, int preInitSourceCount, int maxCount)
{
    m_Root = root;
    m_MaxCount = maxCount;
    // Ends up with fewer when the limit is lower: 5 wanted with a limit of 3 creates 3.
    for (int i = 0; i < preInitSourceCount; ++i)
        if (AudioSourceInfo* info = CreateAudioSource())
            m_AudioSourceIdleList.push_back(info);
}

AudioSourceInfo* SoundSource::CreateAudioSource()
{
    if (m_MaxCount > 0 && SourceCount() >= m_MaxCount)
        return nullptr;
    AudioSourceInfo& info = sources.emplace_back();
    // The new entry is on neither list yet, so the count starts the names at sound_0. The caller
    // has to put it on a list.
    info.go = Node::Create(fmt::format("sound_{0}", SourceCount()), m_Root.Get());
    info.source = info.go->Add<AudioSource>();
    info.Reset();
    return &info;
}

AudioSourceInfo* SoundSource::PopIdleSource()
{
    AudioSourceInfo* info =
        m_AudioSourceIdleList.empty() ? CreateAudioSource() : m_AudioSourceIdleList.front();
    if (!info)
        return nullptr;
    std::erase(m_AudioSourceIdleList, info);
    m_AudioSourceUsingList.push_back(info);
    info->go->SetActive(true);
    return info;
}

void SoundSource::PushSource(AudioSourceInfo* info)
{
    // An entry that is idle or fading is not on this list and is ignored, so it can't become idle
    // twice.
    if (std::erase(m_AudioSourceUsingList, info) > 0)
        Silence(info);
}

// The entry must already be off the using list, as PushSource and FadeOutWhere see to.
void SoundSource::Silence(AudioSourceInfo* info)
{
    info->source->Stop();
    info->Reset();
    m_AudioSourceIdleList.push_back(info);
}

AudioSource* SoundSource::Prepare(const AudioClip* clip, float volume, bool isLoop, float locality)
{
    AudioSourceInfo* info = PopIdleSource();
    if (!info)
        return nullptr;
    // FadeOutWhere and IsSoundPlaying go by this clip.
    info->clip = clip;
    AudioSource* source = info->source.Get();
    source->clip = clip;
    source->locality = locality;
    source->SetVolume(volume);
    source->SetLoop(isLoop);
    return source;
}

bool SoundSource::PlayClip2D(const AudioClip* clip, float volume, bool isLoop)
{
    AudioSource* source = Prepare(clip, volume, isLoop, 0);
    if (!source)
        return false;
    if (isLoop)
        source->Play();
    else
        source->PlayOnce(clip, volume);
    return true;
}

bool SoundSource::PlayClip3D(const AudioClip* clip, Vector2 position, float volume, bool isLoop)
{
    AudioSource* source = Prepare(clip, volume, isLoop, 1);
    if (!source)
        return false;
    source->node->SetPosition(position);
    source->Play();
    return true;
}

void SoundSource::OnUpdate()
{
    // Backwards, because PushSource erases the current entry and shifts only those after it.
    for (size_t i = m_AudioSourceUsingList.size(); i-- > 0;) {
        AudioSourceInfo* info = m_AudioSourceUsingList[i];
        if (!info->isHeld && !info->source->Loop() && !info->source->IsPlaying())
            PushSource(info);
    }
}

void SoundSource::FadeOutWhere(const auto& isWanted)
{
    for (size_t i = m_AudioSourceUsingList.size(); i-- > 0;) {
        AudioSourceInfo* info = m_AudioSourceUsingList[i];
        if (info->clip && isWanted(*info->clip)) {
            // Off the list at once, so a second stop can't start a second fade and IsSoundPlaying
            // no longer counts it.
            std::erase(m_AudioSourceUsingList, info);
            StartRoutine(info->source.Get(), FadeOut(info));
        }
    }
}

void SoundSource::StopClipAll(const AudioClip* clip, bool)
{
    FadeOutWhere([clip](const AudioClip& playing) { return &playing == clip; });
}

void SoundSource::StopClipAll(std::string_view clipName, bool)
{
    FadeOutWhere([clipName](const AudioClip& playing) { return playing.name == clipName; });
}

Task<> SoundSource::FadeOut(AudioSourceInfo* info)
{
    // At 4 units a second this takes about a quarter of a second: frames of 0.0625 s give 0.75,
    // 0.5, 0.25 and 0.
    for (float level = 1; level > 0;) {
        level -= SoundManager::SoundFadeoutSpeed * Time::Delta();
        info->source->SetVolume(level);
        co_await NextFrame();
    }
    Silence(info);
}

void SoundSource::StopAll()
{
    for (size_t i = m_AudioSourceUsingList.size(); i-- > 0;) {
        AudioSourceInfo* info = m_AudioSourceUsingList[i];
        // A held source falls silent but stays with its player, which can play on it again.
        if (info->isHeld)
            info->source->Stop();
        else
            PushSource(info);
    }
}

bool SoundSource::IsSoundPlaying(std::string_view soundName) const
{
    return std::ranges::any_of(m_AudioSourceUsingList, [soundName](const AudioSourceInfo* info) {
        return info->clip && info->clip->name == soundName;
    });
}

int SoundSource::SourceCount() const
{
    return static_cast<int>(m_AudioSourceIdleList.size() + m_AudioSourceUsingList.size());
}

std::shared_ptr<ISoundPlayer> SoundSource::CreateSoundPlayer(std::string name)
{
    AudioSourceInfo* info = PopIdleSource();
    if (!info)
        return nullptr;
    // The list shares ownership, so the player lives until it is released even if the caller drops
    // its pointer.
    return m_SoundPlayerList.emplace_back(std::make_shared<SoundPlayer>(*info, *this, std::move(name)));
}

void SoundSource::StopAndReleaseSoundPlayer(std::string_view name)
{
    // Finds the first player of that name. Unnamed players can't be released this way, since an
    // empty name is refused below.
    const auto found = std::ranges::find(m_SoundPlayerList, name, &SoundPlayer::Name);
    // A copy keeps the player alive while it takes itself off the list.
    if (!name.empty() && found != m_SoundPlayerList.end())
        std::shared_ptr(*found)->Release();
}
