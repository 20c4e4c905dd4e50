#pragma once

#include "battle/buffs/buff_base.h"
#include "framework/core/pools/row_pools.h"

/// A pool of copies for each buff id. Each pool stands under an object named after its row, and no copy is
/// made in advance.
class BuffPools : public RowPools<BuffBase> {
public:
    static constexpr RowPoolShape kShape{.copiesInAdvance = 0, .shelfPerRow = true, .byName = false};

    /// Loads the template of each row of `table` into a pool of its own under `parent`.
    Task<> LoadAsync(const auto& table, std::string file, Node* parent)
    {
        co_await RowPools::LoadAsync(table.DataList(), std::move(file), parent, kShape);
    }

    /// Null for an id without a pool.
    BuffBase* Take(int id);
    /// Warns of a null buff, and of one that has no pool here.
    void GiveBack(BuffBase* buff);
};

/// Readies a copy, which may be null, for a run at that level. A new one is set up from its row first.
template<class Table>
BuffBase* ReadyBuff(BuffBase* buff, const Table& table, int id, int level)
{
    if (!buff)
        return nullptr;
    if (!buff->isInit)
        buff->InitSet(BuffBaseData(table.Get(id)));
    buff->SetCustomLevel(level);
    return buff;
}
