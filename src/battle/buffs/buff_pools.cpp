/*
 * Lends buff copies by id and takes them back, checking for a pool before drawing from it.
 */
#include "battle/buffs/buff_pools.h"

BuffBase* BuffPools::Take(int id)
{
    return ContainsKey(id) ? GetFromID(id) : nullptr;
}

void BuffPools::GiveBack(BuffBase* buff)
{
    if (!buff)
        QuellanDebug::LogWarning("Buff不能为空！");
    else if (!TryRecycle(buff, buff->id))
        QuellanDebug::LogWarningFormat("Buff不存在{}", buff->id);
}
