#include "battle/buffs/weapon_buff_load_helper.h"

#include "data/tables/table_config_ctr.h"
#include "engine/resources/load_async.h"
#include "engine/resources/resources.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(WeaponBuffLoadHelper);

Task<> WeaponBuffLoadHelper::InitData()
{
    dic_pool_BuffBase.clear();
    Node* const pools = Node::Create("BuffBases", node);
    for (const cfg::WeaponBuffData& row : DesignTables().LB_WeaponBuffConfig.DataList()) {
        Node* const parent = Node::Create(row.Name, pools);
        const std::string path = path_Buff + row.Name;
        const Node* loaded = nullptr;
        if (Resources::Exists(path))
            loaded = co_await Resources::TemplateAsync(path);
        if (BuffBase* original = loaded ? loaded->Get<BuffBase>() : nullptr)
            dic_pool_BuffBase.try_emplace(row.Id, parent, original, 0);
        else
            QuellanDebug::LogWarning("找不到buff" + row.Name);
    }
}

BuffBase* WeaponBuffLoadHelper::GetBuff(int id)
{
    if (const auto pool = dic_pool_BuffBase.find(id); pool != dic_pool_BuffBase.end())
        return pool->second.GetObj();
    QuellanDebug::LogErrorFormat("Buff不存在{}", id);
    return nullptr;
}

void WeaponBuffLoadHelper::RecycleBuff(BuffBase* buff)
{
    if (!buff)
        QuellanDebug::LogWarning("Buff不能为空！");
    else if (const auto pool = dic_pool_BuffBase.find(buff->id); pool != dic_pool_BuffBase.end())
        pool->second.RecycleObj(buff);
    else
        QuellanDebug::LogWarningFormat("Buff不存在{}", buff->id);
}
