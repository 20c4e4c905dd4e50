#pragma once

#include "battle/effects/simple_particle.h"
#include "engine/tasks/task.h"
#include "framework/core/pools/row_pools.h"

/// The pools of the effects in the particle table, by their templates' names.
class CommonParticleWarehouse {
public:
    Task<> InitSet(Node* newParent);
    Task<> LoadParticles();

    /// It is playing already, and returns by itself. An unknown name is logged and gives null.
    SimpleParticle* GetParticle(const std::string& name);
    void Recycle(SimpleParticle* simpleParticle);

private:
    /// By the templates' names.
    ID_Name_ObjPool<SimpleParticle> dic;
    Ref<Node> generalParticleContainerParent;
    Ref<Node> parent;
};
