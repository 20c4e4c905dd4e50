#pragma once

#include "data/tables/economy_rows.h"
#include "progression/save/save_records.h"

/// A weapon's permanent level, which sets the attack that it starts from in a box.
class WeaponMainClassData {
public:
    explicit WeaponMainClassData(WeaponMainSaveNum& weaponMainSaveNum);

    void Refresh();

    bool IsMaxLv() const { return nextWeaponMainData == nullptr; }
    /// Once the common levels have reached its unlock level.
    static bool IsUnlock(const cfg::WeaponData& weapon);
    bool IsUnlock() const { return IsUnlock(*weaponData); }

    int GetId() const { return weaponData->Id; }
    int GetLv() const { return weaponMainData->Level; }
    int GetCurAttack() const { return weaponMainData->Attack; }
    /// At the top level, the current attack.
    int GetNextAttack() const { return IsMaxLv() ? GetCurAttack() : nextWeaponMainData->Attack; }
    const cfg::WeaponMainData* GetWeaponMainData() const { return weaponMainData; }

    const cfg::WeaponMainData* weaponMainData = nullptr;
    const cfg::WeaponMainData* nextWeaponMainData = nullptr;
    WeaponMainSaveNum& weaponMainSaveNum;
    const cfg::WeaponData* weaponData;
};
