#pragma once

#include "battle/buffs/buff_base.h"
#include "framework/core/pools/g_obj_pool_with_pop_list.h"

#include <map>

/// A pool of copies for each buff id.
class BuffPools {
public:
    /// False when `root` is null or carries no buff. No copy is made in advance.
    bool Add(int id, const Node* root, Node* parent);
    /// Null for an id without a pool.
    BuffBase* Take(int id);
    /// Warns of a null buff, and of one that has no pool here.
    void GiveBack(BuffBase* buff);

private:
    std::map<int, GObjPool_WithPopList<BuffBase>> pools;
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
