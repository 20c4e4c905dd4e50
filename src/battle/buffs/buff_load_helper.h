#pragma once

#include "battle/buffs/buff_base.h"
#include "engine/tasks/task.h"
#include "framework/core/pools/g_obj_pool_with_pop_list.h"
#include "framework/core/vessa_singleton.h"

#include <map>

/// A pool for each monster buff.
class BuffLoadHelper final : public Game::VessaSingleton<BuffLoadHelper> {
public:
    static constexpr const char* path_Buff = "Prefabs/Buff/";

    /// A row whose template is missing, or carries no buff, gets no pool.
    Task<> InitData();

    /// Null for an id without a pool.
    BuffBase* GetBuff(int id);
    void RecycleBuff(BuffBase* buff);

private:
    void OnInit() override {}
    GObjPool_WithPopList<BuffBase>* FindPool(int id);

    std::map<int, GObjPool_WithPopList<BuffBase>> dic_pool_BuffBase;
};
