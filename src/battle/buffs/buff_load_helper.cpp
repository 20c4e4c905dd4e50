#include "battle/buffs/buff_load_helper.h"

#include "data/tables/table_config_ctr.h"
#include "engine/resources/load_async.h"

REGISTER_COMPONENT(BuffLoadHelper);

Task<> BuffLoadHelper::InitData()
{
    Node* shelves = Node::Create("BuffBases", node);
    for (const cfg::BuffData& row : DesignTables().LB_BuffConfig.DataList()) {
        Node* shelf = Node::Create(row.Name, shelves);
        const std::string path = path_Buff + row.PrefabName;
        const Node* root = co_await Resources::TemplateAsync(path);
        dic_pool_BuffBase.Add(row.Id, root, shelf);
    }
}

BuffBase* BuffLoadHelper::GetBuff(int id)
{
    BuffBase* buff = dic_pool_BuffBase.Take(id);
    if (!buff)
        QuellanDebug::LogWarningFormat("Buff不存在{}", id);
    return buff;
}
