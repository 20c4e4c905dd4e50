#include "battle/buffs/buff_pools.h"

bool BuffPools::Add(int id, const Node* root, Node* parent)
{
    BuffBase* original = root ? root->Get<BuffBase>() : nullptr;
    if (original)
        pools.try_emplace(id, parent, original, 0);
    return original != nullptr;
}

BuffBase* BuffPools::Take(int id)
{
    const auto pool = pools.find(id);
    return pool == pools.end() ? nullptr : pool->second.GetObj();
}

void BuffPools::GiveBack(BuffBase* buff)
{
    if (!buff)
        QuellanDebug::LogWarning("Buff不能为空！");
    else if (const auto pool = pools.find(buff->id); pool != pools.end())
        pool->second.RecycleObj(buff);
    else
        QuellanDebug::LogWarningFormat("Buff不存在{}", buff->id);
}
