#pragma once

#include "battle/buffs/buff_pools.h"
#include "data/tables/tables.h"
#include "engine/tasks/task.h"
#include "framework/core/vessa_singleton.h"

#include <fmt/format.h>

/// A pool for each row of one buff table. A row whose template is missing, or carries no buff, is reported
/// and gets no pool. `Self` says how a missing buff is reported, in `ReportMissing`.
template<class Self, auto cfg::Tables::*table>
class BuffLoader : public Game::VessaSingleton<Self> {
public:
    /// Made once, in buff_loader.cpp: GCC 12 fails to link a coroutine template made in two files.
    Task<> InitData();

    /// Null for an id without a pool.
    BuffBase* GetBuff(int id)
    {
        BuffBase* buff = pools.Take(id);
        if (!buff)
            Self::ReportMissing(fmt::format("Buff不存在{}", id));
        return buff;
    }

    void RecycleBuff(BuffBase* buff) { pools.GiveBack(buff); }

private:
    void OnInit() override {}

    BuffPools pools;
};
