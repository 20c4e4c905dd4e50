#pragma once

#include "battle/projectiles/bullet_base.h"

#include <string>

class WeaponClassData;
namespace cfg {
struct PlayerWeaponData;
}

struct WeaponSound {
    std::string clip; ///< Empty for none.
    float volume = 0;
};

/// One weapon for one run, before its buffs. What the rider's gun does not have is -1.
struct WeaponBaseData {
    WeaponBaseData() = default;
    WeaponBaseData(int id, int lv, int attack_Basic, int attack_UpLevel, int energyConsume, float shootSpeed,
                   float shootDuration, float shootCooldown, float shootRange, int skillId,
                   WeaponSound audio_Shoot, WeaponSound audio_Skill, int bulletId);
    /// A box's weapon.
    explicit WeaponBaseData(const WeaponClassData& weapon);
    /// The rider's gun.
    WeaponBaseData(int attack, const cfg::PlayerWeaponData& row);

    int id = 0;
    int lv = 0; ///< The stage, which picks the skin.
    int attack_Basic = 0;
    int attack_UpLevel = 0;
    int energyConsume = 0;
    float shootSpeed = 0;    ///< Shots a second.
    float shootDuration = 0; ///< Seconds of one burst.
    float shootCooldown = 0; ///< Seconds between bursts.
    float shootRange = 0;
    int skillId = 0;
    int bulletId = 0;
    WeaponSound audio_Shoot;
    WeaponSound audio_Skill;
};
