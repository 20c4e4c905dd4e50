/*
 * Gathers one weapon's numbers from plain values, from a box's weapon class and its table row, or
 * from a row for the rider's gun. The result holds its own copies, sounds included.
 */
#include "battle/weapons/weapon_base_data.h"

#include "data/tables/battle_rows.h"
#include "progression/models/weapon_class_data.h"

namespace {

constexpr int kNone = -1;

// An entry without a name becomes an empty clip, which stands for no sound.
WeaponSound SoundOf(const cfg::AudioSet& audio)
{
    return {audio.Name.value_or(""), audio.Value};
}

} // namespace

WeaponBaseData::WeaponBaseData(int id, int lv, int attack_Basic, int attack_UpLevel, int energyConsume,
                               float shootSpeed, float shootDuration, float shootCooldown, float shootRange,
                               int skillId, WeaponSound audio_Shoot, WeaponSound audio_Skill, int bulletId)
    : id(id), lv(lv), attack_Basic(attack_Basic), attack_UpLevel(attack_UpLevel),
      energyConsume(energyConsume), shootSpeed(shootSpeed), shootDuration(shootDuration),
      shootCooldown(shootCooldown), shootRange(shootRange), skillId(skillId), bulletId(bulletId),
      audio_Shoot(std::move(audio_Shoot)), audio_Skill(std::move(audio_Skill))
{
}

// Attack and stage come from the weapon class and the rest from its row, which must be set by now.
// attack_UpLevel keeps its default of 0.
WeaponBaseData::WeaponBaseData(const WeaponClassData& weapon)
    : id(weapon.id), lv(weapon.stage), attack_Basic(weapon.attack)
{
    const cfg::WeaponData& row = *weapon.weaponData;
    energyConsume = row.Consume;
    shootSpeed = row.ShootSpeed;
    shootDuration = row.ShootDuration;
    shootCooldown = row.ShootCooldown;
    shootRange = row.ShootRangeMax;
    skillId = row.SkillDataId;
    bulletId = row.ButtleId;
    audio_Shoot = SoundOf(row.AudioShoot);
    audio_Skill = SoundOf(row.AudioSkill);
}

// The range is unlimited, the shooting sound plays at volume 1, and the skill sound stays empty.
WeaponBaseData::WeaponBaseData(int attack, const cfg::PlayerWeaponData& row)
    : WeaponBaseData(kNone, kNone, attack, 0, kNone, row.ShootSpeed, row.ShootDuration, row.ShootCooldown,
                     kUnlimitedRange, kNone, {row.AudioShoot, 1}, {}, row.ButtleId)
{
}
