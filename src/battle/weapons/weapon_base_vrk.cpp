/*
 * Plays and stops a weapon's sounds through the sound manager, which is not called at all for a
 * sound with an empty clip name.
 */
#include "battle/weapons/weapon_base_vrk.h"

#include "engine/scene/component_registry.h"
#include "framework/sound/sound_manager.h"

REGISTER_COMPONENT(WeaponBase_Vrk);

void WeaponBase_Vrk::Play(const WeaponSound& sound, bool isLoop)
{
    if (!sound.clip.empty())
        SoundManager::Instance().PlaySound2D(sound.clip, sound.volume, isLoop);
}

void WeaponBase_Vrk::Silence(const WeaponSound& sound)
{
    if (!sound.clip.empty())
        SoundManager::Instance().StopSound(sound.clip, false);
}
