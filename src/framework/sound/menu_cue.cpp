#include "framework/sound/menu_cue.h"

#include "framework/sound/sound_manager.h"

void MenuCue::Play(std::string_view cue)
{
    SoundManager::Instance().PlaySound2D(cue);
}
