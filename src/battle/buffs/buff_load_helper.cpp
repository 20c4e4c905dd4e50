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
        if (BuffBase* original = root ? root->Get<BuffBase>() : nullptr)
            dic_pool_BuffBase.try_emplace(row.Id, shelf, original, 0);
    }
}

BuffBase* BuffLoadHelper::GetBuff(int id)
{
    auto* pool = FindPool(id);
    return pool ? pool->GetObj() : nullptr;
}

void BuffLoadHelper::RecycleBuff(BuffBase* buff)
{
    if (!buff)
        QuellanDebug::LogWarning("Buff不能为空！");
    else if (auto* pool = FindPool(buff->id))
        pool->RecycleObj(buff);
}

GObjPool_WithPopList<BuffBase>* BuffLoadHelper::FindPool(int id)
{
    const auto found = dic_pool_BuffBase.find(id);
    if (found != dic_pool_BuffBase.end())
        return &found->second;
    QuellanDebug::LogWarningFormat("Buff不存在{}", id);
    return nullptr;
}
