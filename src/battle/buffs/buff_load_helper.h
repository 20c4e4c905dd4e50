#pragma once

#include "battle/buffs/buff_pools.h"
#include "data/tables/tables.h"
#include "engine/tasks/task.h"
#include "framework/core/vessa_singleton.h"

/// A pool for each monster buff.
class BuffLoadHelper final : public Game::VessaSingleton<BuffLoadHelper> {
public:
    static constexpr std::string_view path_Buff = cfg::BuffData::Template.folder;

    /// A row whose template is missing, or carries no buff, is reported and gets no pool.
    Task<> InitData();

    /// Null for an id without a pool.
    BuffBase* GetBuff(int id);
    void RecycleBuff(BuffBase* buff) { dic_pool_BuffBase.GiveBack(buff); }

private:
    void OnInit() override {}

    BuffPools dic_pool_BuffBase;
};
