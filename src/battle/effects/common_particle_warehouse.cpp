/*
 * Loads the effects of the particle table as templates, pools copies under each template's node
 * name and hands them out by that name. InitSet has to finish before all effects can be had, since
 * it loads them one after another. A particle carries its pool's name as key and a callback that
 * brings it back through Recycle when it has played out.
 */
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
    dic = {};
    co_await LoadParticles();
}

Task<> CommonParticleWarehouse::LoadParticles()
{
    const cfg::LB_ParticleConfig& table = DesignTables().LB_ParticleConfig;
    const std::string file(DesignTables().FileOf(table));
    for (const cfg::ParticleData& row : table.DataList()) {
        QuellanDebug::Log("commonParticleWarehouse path:" + row.Path, Color::green);
        SimpleParticle* original = co_await LoadRowComponentAsync<SimpleParticle>(row, file);
        // A row that does not load is passed over, and the rest still get their pools.
        if (!original)
            continue;
        const std::string& name = original->node->name;
        if (dic.ContainsKey(name))
            QuellanDebug::LogError("two effects are named " + name + "; " + row.Path + " is left out");
        else
            dic.AddByName(name, original, Node::Create(name, generalParticleContainerParent.Get()),
                          kCopiesInAdvance);
    }
}

SimpleParticle* CommonParticleWarehouse::GetParticle(const std::string& name)
{
    if (!dic.ContainsKey(name)) {
        QuellanDebug::LogError("没有" + name + "此粒子或者没有SimpleParticle脚本");
        return nullptr;
    }
    SimpleParticle* particle = dic.GetFromName(name);
    particle->key = name;
    // Set once for each copy, as copies are reused. It holds this warehouse's address, so the
    // warehouse must outlive its particles.
    if (!particle->callBack)
        particle->callBack = [this, particle] { Recycle(particle); };
    return particle;
}

void CommonParticleWarehouse::Recycle(SimpleParticle* simpleParticle)
{
    if (dic.ContainsKey(simpleParticle->key))
        dic.Recycle(simpleParticle, simpleParticle->key);
    else
        QuellanDebug::LogError("不存在此特效");
}
