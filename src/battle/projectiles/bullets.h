/*
 * Bullets that share the flight and visibility rules of their base and differ in how they look and
 * what they leave. Those built on Bullet_Basic play the row's particle when RecycleSelf ends them.
 */
#pragma once

#include "battle/projectiles/bullet_vrk_base.h"

class Bullet_Basic : public Bullet_VrkBase {
    void OnRecycle() override { LeaveParticle(); }
};

class Bullet_HP_MachineGun final : public Bullet_Basic {};

class Bullet_Saw final : public Bullet_Basic {
public:
    Ref<Node> trans_SawRotate;

    void Describe(Fields& fields) override;

private:
    void Update() override;
};

/// Faces the way it flies.
class Bullet_Monster_Saliva final : public Bullet_Basic {
    void Update() override;
};

/// Leaves nothing behind.
class Bullet_Rocket_Small final : public Bullet_VrkBase {
    void OnRecycle() override {}
};
