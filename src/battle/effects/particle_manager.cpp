/*
 * Keeps the parents for world and UI effects and places pooled effects by name; InitData has to
 * finish first, because it fills the pools.
 */
#include "battle/effects/particle_manager.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(ParticleManager);

Task<> ParticleManager::InitData()
{
    node->SetPosition({});
    parent_Normal = Node::Create("ParticleManager_parent_Normal", node);
    const Canvas* canvas = UIManager::Instance().Root();
    // Without a root canvas the UI parent hangs under this node instead.
    parent_UI = Node::Create("ParticleManager_parent_UI", canvas ? canvas->node : node);
    parent_UI->Add<RectTransform>();
    co_await commonParticleWarehouse.InitSet(parent_Normal.Get());
}

void ParticleManager::PlayAt(const std::string& name, Vector2 position)
{
    if (const SimpleParticle* particle = Instance().commonParticleWarehouse.GetParticle(name))
        particle->node->SetPosition(position);
}
