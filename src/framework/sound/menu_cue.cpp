#include "framework/sound/menu_cue.h"

#include "engine/audio/audio_clip.h"
#include "engine/platform/platform.h"
#include "framework/sound/sound_manager.h"

void MenuCue::Play(std::string_view cue)
{
    SoundManager& sound = SoundManager::Instance();
    // The end of a run is told over the music.
    if (sound.PlaySound2D(cue) && (cue == Win || cue == Lose))
        sound.DuckBGM(Platform::Get().audio->Seconds(sound.GetAudioClip(cue, SoundType::Sound)->file));
}
