/*
 * Joins the saved weapon levels with the weapon table, sells upgrades and hands out pooled weapon
 * nodes. Upgrades are paid through RewardMgr, and the red dot combines the unlocked tab, unlocked
 * weapons and payable costs. The start order matters: levels are joined and published first, then
 * templates are loaded, and the red dot is computed last.
 */
#include "progression/managers/weapon_mgr.h"

#include "data/tables/table_config_ctr.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pools/pool_helper.h"
#include "framework/core/quellan_debug.h"
#include "framework/core/red_mgr.h"
#include "progression/managers/reward_mgr.h"
#include "progression/managers/unlock_mgr.h"
#include "progression/models/weapon_class_data.h"
#include "progression/save/level_mgr.h"
#include "progression/save/record_store.h"

#include <algorithm>

void WeaponMgr::OnInit()
{
    weaponMainSaveData = ReadRecord<WeaponMainSaveData>(CacheDefine::weaponMainData);
    JoinWithTables(CacheDefine::weaponMainData, [this] {
        for (const cfg::WeaponData& row : DesignTables().LB_WeaponConfig.DataList()) {
            WeaponMainSaveNum& entry = weaponMainSaveData.dic[row.Id];
            entry.id = row.Id;
            // Pointers into `dic` stay valid as more weapons are added, because map nodes do not
            // move. `list` keeps the table order, while `dic` is sorted by id.
            list.push_back(&dic.emplace(row.Id, entry).first->second);
        }
    });
    // Before anything below asks for the levels, whose box weapons start from these.
    *WeaponClassData::mainWeapons = &dic;
    LoadTemplates();
    // This asks UnlockMgr for the boss level and so reaches LevelMgr, which is why the main
    // weapons are published earlier.
    IsRed();
}

/// A weapon without a template is still a main weapon, but cannot go into a box.
void WeaponMgr::LoadTemplates()
{
    const cfg::LB_WeaponConfig& table = DesignTables().LB_WeaponConfig;
    weaponDic = PoolHelper::PreLoadRows(table.DataList(), DesignTables().FileOf(table), 1);
}

Node* WeaponMgr::Get(int id)
{
    if (const auto found = weaponDic.find(id); found != weaponDic.end())
        return PoolHelper::Pop(found->second.Get());
    QuellanDebug::LogError("mgr无法找到武器" + std::to_string(id));
    return nullptr;
}

void WeaponMgr::Recycle(Node* weapon)
{
    // Null is ignored, so the result of a failed Get can be passed back.
    if (weapon)
        PoolHelper::Push(weapon);
}

WeaponMainClassData* WeaponMgr::GetWeaponMainClassData(int id)
{
    const auto found = dic.find(id);
    return found == dic.end() ? nullptr : &found->second;
}

int WeaponMgr::GetWeaponMainLv(int id) const
{
    const auto found = dic.find(id);
    return found == dic.end() ? 0 : found->second.weaponMainSaveNum.lv;
}

const cfg::LB_WeaponConfig& WeaponMgr::LB_MonsterConfig() const
{
    return DesignTables().LB_WeaponConfig;
}

bool WeaponMgr::UpWeapon(int id)
{
    WeaponMainClassData* weapon = GetWeaponMainClassData(id);
    // Payment is the last condition, so an unknown or fully raised weapon costs nothing.
    if (!weapon || weapon->IsMaxLv() || !RewardMgr::Instance().Remove(weapon->weaponMainData->UpDatas))
        return false;
    ++weapon->weaponMainSaveNum.lv;
    // The weapon is refreshed before the event, so that listeners read the new level's values.
    weapon->Refresh();
    EventDispatcher::Instance().TriggerEvent(EventNameDataBase::WeaponMainUp);
    SaveCaChe();
    // Paying in currency already updated the dot through TokenMgr, but while the weapon still had
    // its old level. It is worked out again now that the next cost applies.
    IsRed();
    return true;
}

bool WeaponMgr::IsUp(const WeaponMainClassData& weapon) const
{
    // The maximum is tested first, so a weapon that cannot rise does not count as payable.
    return !weapon.IsMaxLv() && RewardMgr::Instance().IsUse(weapon.weaponMainData->UpDatas);
}

bool WeaponMgr::IsUnlock(int id) const
{
    return WeaponMainClassData::IsUnlock(DesignTables().LB_WeaponConfig[id]);
}

std::vector<const cfg::WeaponData*> WeaponMgr::GetUnLockWeapon() const
{
    std::vector<const cfg::WeaponData*> unlocked;
    for (const WeaponMainClassData* weapon : list)
        if (weapon->IsUnlock())
            unlocked.push_back(weapon->weaponData);
    return unlocked;
}

const std::vector<int>& WeaponMgr::GetWeaponId(int level) const
{
    return LevelClassData::WeaponsOfLevel(level);
}

void WeaponMgr::IsRed()
{
    // A locked tab cannot be opened, so it calls for nothing.
    const bool canRaise = UnlockMgr::Instance().IsUnlockWeapon() &&
                          std::ranges::any_of(list, [this](const WeaponMainClassData* weapon) {
                              // One unlocked weapon whose next level can be paid is enough to
                              // light the dot.
                              return weapon->IsUnlock() && IsUp(*weapon);
                          });
    RedMgr::Instance().ChangeValue(RedDefine::weaponRed, canRaise ? 1 : 0);
}

void WeaponMgr::SaveCaChe()
{
    WriteRecord(CacheDefine::weaponMainData, weaponMainSaveData);
}
