/*
 * Loads one template node per row of the weapon table, keyed by id; Get pops an instance from the
 * pool and Recycle pushes its node back.
 */
#include "battle/car/player_weapon_mgr.h"

#include "battle/weapons/weapon_base.h"
#include "data/tables/table_config_ctr.h"
#include "framework/core/pools/pool_helper.h"

void PlayerWeaponMgr::OnInit()
{
    const cfg::LB_PlayerWeaponConfig& table = DesignTables().LB_PlayerWeaponConfig;
    weaponDic = PoolHelper::PreLoadRows(table.DataList(), DesignTables().FileOf(table), 1);
}

WeaponBase* PlayerWeaponMgr::Get(int id)
{
    // Looking up with find keeps an unknown id from adding an empty entry to the map.
    const auto found = weaponDic.find(id);
    if (found == weaponDic.end()) {
        Log::Error("mgr无法找到武器" + std::to_string(id));
        return nullptr;
    }
    return PoolHelper::Pop(found->second.Get())->Get<WeaponBase>();
}

void PlayerWeaponMgr::Recycle(WeaponBase* weaponBase)
{
    PoolHelper::Push(weaponBase->node);
}
