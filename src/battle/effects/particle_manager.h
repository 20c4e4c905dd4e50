#pragma once

#include "battle/effects/common_particle_warehouse.h"
#include "framework/core/vessa_singleton.h"

class ParticleManager : public Game::VessaSingleton<ParticleManager> {
public:
    Ref<Node> parent_Normal;
    Ref<Node> parent_UI;
    CommonParticleWarehouse commonParticleWarehouse;

    Task<> InitData();
    /// Plays a common effect at a place in the world. An unknown name is logged and skipped.
    static void PlayAt(const std::string& name, Vector2 position);

private:
    void OnInit() override {}
};
