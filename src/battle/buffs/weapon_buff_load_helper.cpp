#include "battle/buffs/weapon_buff_load_helper.h"

#include "data/tables/table_config_ctr.h"

REGISTER_COMPONENT(WeaponBuffLoadHelper);

Task<> WeaponBuffLoadHelper::InitData()
{
    const cfg::LB_WeaponBuffConfig& table = DesignTables().LB_WeaponBuffConfig;
    co_await dic_pool_BuffBase.LoadAsync(table, std::string(DesignTables().FileOf(table)),
                                         Node::Create("BuffBases", node));
}

BuffBase* WeaponBuffLoadHelper::GetBuff(int id)
{
    BuffBase* buff = dic_pool_BuffBase.Take(id);
    if (!buff)
        QuellanDebug::LogErrorFormat("Buff不存在{}", id);
    return buff;
}
