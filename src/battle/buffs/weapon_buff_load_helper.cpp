#include "battle/buffs/weapon_buff_load_helper.h"

#include "data/tables/table_config_ctr.h"
#include "engine/resources/load_async.h"
#include "engine/resources/resources.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(WeaponBuffLoadHelper);

Task<> WeaponBuffLoadHelper::InitData()
{
    Node* const pools = Node::Create("BuffBases", node);
    for (const cfg::WeaponBuffData& row : DesignTables().LB_WeaponBuffConfig.DataList()) {
        Node* const parent = Node::Create(row.Name, pools);
        const std::string path = path_Buff + row.Name;
        const Node* loaded = nullptr;
        if (Resources::Exists(path))
            loaded = co_await Resources::TemplateAsync(path);
        if (!dic_pool_BuffBase.Add(row.Id, loaded, parent))
            QuellanDebug::LogWarning("找不到buff" + row.Name);
    }
}

BuffBase* WeaponBuffLoadHelper::GetBuff(int id)
{
    BuffBase* buff = dic_pool_BuffBase.Take(id);
    if (!buff)
        QuellanDebug::LogErrorFormat("Buff不存在{}", id);
    return buff;
}
