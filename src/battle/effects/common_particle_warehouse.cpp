#include "battle/effects/common_particle_warehouse.h"

#include "data/tables/table_config_ctr.h"
#include "engine/resources/load_async.h"
#include "framework/core/quellan_debug.h"

namespace {
constexpr int kCopiesInAdvance = 2;
}

Task<> CommonParticleWarehouse::InitSet(Node* newParent)
{
    parent = newParent;
    generalParticleContainerParent = Node::Create("CommonParticleWarehouseParent", parent.Get());
    generalParticleContainerParent->SetPosition({});
    dic.clear();
    co_await LoadParticles();
}

Task<> CommonParticleWarehouse::LoadParticles()
{
    for (const cfg::ParticleData& row : DesignTables().LB_ParticleConfig.DataList()) {
        QuellanDebug::Log("commonParticleWarehouse path:" + row.Path, Color::green);
        const Node* loaded = co_await Resources::TemplateAsync(row.Path);
        SimpleParticle* original = loaded ? loaded->Get<SimpleParticle>() : nullptr;
        if (!original)
            QuellanDebug::LogError("没有此粒子或者没有SimpleParticle脚本");
        else if (dic.contains(loaded->name))
            QuellanDebug::LogError("two effects are named " + loaded->name + "; " + row.Path +
                                   " is left out");
        else
            dic.try_emplace(loaded->name, Node::Create(loaded->name, generalParticleContainerParent.Get()),
                            original, kCopiesInAdvance);
    }
}

SimpleParticle* CommonParticleWarehouse::GetParticle(const std::string& name)
{
    const auto pool = dic.find(name);
    if (pool == dic.end()) {
        QuellanDebug::LogError("没有" + name + "此粒子或者没有SimpleParticle脚本");
        return nullptr;
    }
    SimpleParticle* particle = pool->second.GetObj();
    particle->key = name;
    if (!particle->callBack)
        particle->callBack = [this, particle] { Recycle(particle); };
    return particle;
}

void CommonParticleWarehouse::Recycle(SimpleParticle* simpleParticle)
{
    if (const auto pool = dic.find(simpleParticle->key); pool != dic.end())
        pool->second.RecycleObj(simpleParticle);
    else
        QuellanDebug::LogError("不存在此特效");
}
