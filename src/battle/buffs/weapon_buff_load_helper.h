#pragma once

#include "battle/buffs/buff_base.h"
#include "engine/tasks/task.h"
#include "framework/core/pools/g_obj_pool_with_pop_list.h"
#include "framework/core/vessa_singleton.h"

#include <map>

/// One pool for each row of the weapon buff table.
class WeaponBuffLoadHelper : public Game::VessaSingleton<WeaponBuffLoadHelper> {
public:
    static constexpr const char* path_Buff = "Prefabs/WeaponBuff/";

    Task<> InitData();
    /// An id without a pool is logged and gives null.
    BuffBase* GetBuff(int id);
    void RecycleBuff(BuffBase* buff);

private:
    void OnInit() override {}

    std::map<int, GObjPool_WithPopList<BuffBase>> dic_pool_BuffBase;
};
