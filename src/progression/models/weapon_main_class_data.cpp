/*
 * Resolves a weapon's saved permanent level to its table row and the one after it; Refresh has to
 * run again whenever the saved level changes.
 */
#include "progression/models/weapon_main_class_data.h"

#include "data/tables/table_config_ctr.h"
#include "engine/core/numbers.h"
#include "progression/save/level_mgr.h"

WeaponMainClassData::WeaponMainClassData(WeaponMainSaveNum& entry)
    : weaponMainSaveNum(entry), weaponData(&DesignTables().LB_WeaponConfig[entry.id])
{
    Refresh();
}

void WeaponMainClassData::Refresh()
{
    const auto& levels = DesignTables().LB_WeaponMainxConfig;
    weaponMainData = &levels[SaturatingAdd(weaponData->WeaponMainAttack, weaponMainSaveNum.lv)];
    // A NextLevel of 0 or a missing row leaves null, which IsMaxLv takes as the top.
    nextWeaponMainData =
        weaponMainData->NextLevel != 0 ? levels.GetOrDefault(weaponMainData->NextLevel) : nullptr;
}

bool WeaponMainClassData::IsUnlock(const cfg::WeaponData& weapon)
{
    return LevelMgr::Instance().GetLevelClassData(LevelEnum::Common).levelId >= weapon.LvUnlock;
}
