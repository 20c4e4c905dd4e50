#pragma once

#include "battle/buffs/buff_pools.h"
#include "data/tables/tables.h"
#include "engine/tasks/task.h"
#include "framework/core/vessa_singleton.h"

/// One pool for each row of the weapon buff table.
class WeaponBuffLoadHelper : public Game::VessaSingleton<WeaponBuffLoadHelper> {
public:
    static constexpr std::string_view path_Buff = cfg::WeaponBuffData::Template.folder;

    Task<> InitData();
    /// An id without a pool is logged and gives null.
    BuffBase* GetBuff(int id);
    void RecycleBuff(BuffBase* buff) { dic_pool_BuffBase.GiveBack(buff); }

private:
    void OnInit() override {}

    BuffPools dic_pool_BuffBase;
};
