#include "battle/buffs/buff_load_helper.h"

#include "data/tables/table_config_ctr.h"

REGISTER_COMPONENT(BuffLoadHelper);

Task<> BuffLoadHelper::InitData()
{
    const cfg::LB_BuffConfig& table = DesignTables().LB_BuffConfig;
    co_await dic_pool_BuffBase.LoadAsync(table, std::string(DesignTables().FileOf(table)),
                                         Node::Create("BuffBases", node));
}

BuffBase* BuffLoadHelper::GetBuff(int id)
{
    BuffBase* buff = dic_pool_BuffBase.Take(id);
    if (!buff)
        QuellanDebug::LogWarningFormat("Buff不存在{}", id);
    return buff;
}
