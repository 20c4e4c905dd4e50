/*
 * Fills a loader's pools from its table in a coroutine, and makes that coroutine for the monster
 * and the weapon loader.
 */
#include "battle/buffs/buff_loader.h"

#include "battle/buffs/buff_load_helper.h"
#include "battle/buffs/weapon_buff_load_helper.h"
#include "data/tables/table_config_ctr.h"

template<class Self, auto cfg::Tables::*table>
Task<> BuffLoader<Self, table>::InitData()
{
    // `table` is a pointer to member, so the same body reads whichever table the loader was
    // declared with.
    const auto& rows = DesignTables().*table;
    co_await pools.LoadAsync(rows, std::string(DesignTables().FileOf(rows)),
                             Node::Create("BuffBases", this->node));
}

template Task<> BuffLoader<BuffLoadHelper, &cfg::Tables::LB_BuffConfig>::InitData();
template Task<> BuffLoader<WeaponBuffLoadHelper, &cfg::Tables::LB_WeaponBuffConfig>::InitData();
