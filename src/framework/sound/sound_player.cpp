/*
 * Passes a player's calls on to the pooled source it holds. Each call checks the source first, so
 * after Release they do nothing.
 */
#include "framework/sound/sound_player.h"

#include "framework/sound/sound_manager.h"
#include "framework/sound/sound_source.h"

SoundPlayer::SoundPlayer(AudioSourceInfo& info, SoundSource& soundSource, std::string name)
    : audioSourceInfo(info), soundSource(soundSource), name(std::move(name)), source(info.source)
{
    info.isHeld = true;
    // The source may still have the volume and locality of its last use, since
    // AudioSourceInfo::Reset leaves both alone.
    source->SetVolume(1);
    source->locality = 0;
}

bool SoundPlayer::Is2D() const
{
    return !source || std::abs(source->locality) < 1e-6f;
}

void SoundPlayer::SetIs2D(bool is2D)
{
    if (source)
        source->locality = is2D ? 0 : 1;
}

void SoundPlayer::SetVolume(float volume)
{
    if (source)
        source->SetVolume(volume);
}

void SoundPlayer::SetLoop(bool loop)
{
    if (source)
        source->SetLoop(loop);
}

void SoundPlayer::Play(const AudioClip* clip)
{
    if (!source || !clip)
        return;
    // Only the source gets the clip, not audioSourceInfo, so the pool's searches by clip or name
    // pass over held players.
    source->clip = clip;
    source->Play();
}

void SoundPlayer::Play(std::string_view soundName)
{
    Play(SoundManager::Instance().GetAudioClip(soundName, SoundType::Sound));
}

void SoundPlayer::Stop()
{
    if (source)
        source->Stop();
}

void SoundPlayer::Release()
{
    // Emptying the source first makes a second Release do nothing.
    if (!std::exchange(source, nullptr))
        return;
    soundSource.PushSource(&audioSourceInfo);
    // This may drop the last reference to the player, so no member may be used after it.
    std::erase_if(soundSource.m_SoundPlayerList, [this](const auto& player) { return player.get() == this; });
}
