#pragma once

#include "battle/weapons/weapon_base.h"

/// A weapon with a sound for shooting and one for its skill.
class WeaponBase_Vrk : public WeaponBase {
public:
    void PlayeShootAudio(bool isLoop) const { Play(weaponData.audio_Shoot, isLoop); }
    void PlayeSkillAudio(bool isLoop) const { Play(weaponData.audio_Skill, isLoop); }
    // These go by the clip, so they silence every weapon of the kind.
    void StopShootAudio() const { Silence(weaponData.audio_Shoot); }
    void StopSkillAudio() const { Silence(weaponData.audio_Skill); }

private:
    static void Play(const WeaponSound& sound, bool isLoop);
    static void Silence(const WeaponSound& sound);
};
