/*
 * Registers the stat buffs, and reads and applies the two numbers of the buff that trades attack
 * for shot rate.
 */
#include "battle/weapons/weapon_stat_buffs.h"

#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(WeaponFractionBuff);
REGISTER_COMPONENT(WBuff_AddATKDur);
REGISTER_COMPONENT(WBuff_AddRange);
REGISTER_COMPONENT(WBuff_NoramlATK_Up);
REGISTER_COMPONENT(WBuff_ReduceATKCool);
REGISTER_COMPONENT(WBuff_ReducedEnergyCost);
REGISTER_COMPONENT(MachineGunBuff_SpeedUpATKDown);
REGISTER_COMPONENT(SawBuff_MoreSaw);

void MachineGunBuff_SpeedUpATKDown::ReadNumbers(const cfg::Params& params, RapidFire& into) const
{
    into.moreBullet = ParseInt(params.at("moreBullet"));
    into.lessATK = ParseFloat(params.at("lessATK"));
}

void MachineGunBuff_SpeedUpATKDown::Apply(IBuffable_Weapon& weapon, RapidFire change) const
{
    // The whole number goes in as a fraction: 1 turns a base rate of 4 into 4 + 4 * 1 = 8.
    weapon.AddShootSpeed(static_cast<float>(change.moreBullet));
    weapon.AddAttack_Percent(change.lessATK);
}
