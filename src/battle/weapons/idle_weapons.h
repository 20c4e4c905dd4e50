#pragma once

#include "battle/weapons/weapon_base.h"

/// A weapon that has stats and takes buffs, but never attacks.
class IdleWeapon : public WeaponBase {
    void OnUpdate() override {}
    void OnSetData(const WeaponBaseData&) override {}
    void OnWeaponInit() override {}
    void OnWeaponRefresh() override {}
    void OnWeaponRun() override {}
    void OnWeaponStop() override {}
};

class Laser final : public IdleWeapon {};
class Shocker final : public IdleWeapon {};
class Boomerang final : public IdleWeapon {};
