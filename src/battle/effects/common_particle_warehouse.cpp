#include "battle/effects/common_particle_warehouse.h"

#include "data/tables/table_config_ctr.h"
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
    const cfg::LB_ParticleConfig& table = DesignTables().LB_ParticleConfig;
    const std::string file(DesignTables().FileOf(table));
    for (const cfg::ParticleData& row : table.DataList()) {
        QuellanDebug::Log("commonParticleWarehouse path:" + row.Path, Color::green);
        SimpleParticle* original = co_await LoadRowComponentAsync<SimpleParticle>(row, file);
        if (!original)
            continue;
        const std::string& name = original->node->name;
        if (dic.contains(name))
            QuellanDebug::LogError("two effects are named " + name + "; " + row.Path + " is left out");
        else
            dic.try_emplace(name, Node::Create(name, generalParticleContainerParent.Get()), original,
                            kCopiesInAdvance);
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
