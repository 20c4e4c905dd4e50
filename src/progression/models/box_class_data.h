#pragma once

#include "progression/models/weapon_class_data.h"

#include <memory>

/// A box of the stack. Scene objects share it, so it stays readable after its level has let go of it.
class BoxClassData {
public:
    BoxClassData(const BoxSaveData& boxSaveData, int index, LevelClassData* levelClassData);

    void Refresh();
    void RefreshGold();
    void RefreshHp() { hp = boxData->Hp; }

    bool IsBoxMax() const { return boxData->UpDatas == 0; }
    bool IsUpBox() const;
    int GetNextGold() const { return boxData->UpDatas; }
    /// Raises the level without paying: LevelClassData::UpBox pays.
    void UpBox();

    bool IsWeapon() const { return weaponClassData != nullptr; }
    void BuyBoxWeapon(const cfg::WeaponData& weaponData);

    int GetHp() const { return hp; }
    int GetLv() const { return lv; }
    /// What removing the box refunds, with its weapon.
    int GetGold() const;

    BoxSaveData ToSaveData() const;
    void Dispose();

    int index; ///< Place in the stack, 0 at the bottom.
    int lv;
    std::shared_ptr<WeaponClassData> weaponClassData;
    int hp = 0;
    const cfg::BoxData* boxData = nullptr;
    BoxSaveData boxSaveData;        ///< What it was built from.
    int gold = 0;                   ///< Paid for the box and its levels.
    LevelClassData* levelClassData; ///< Null once disposed.
};
