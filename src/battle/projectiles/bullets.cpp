/*
 * Registers the concrete bullets and gives two of them their look in flight: one spins a child
 * node, the other turns along its velocity.
 */
#include "battle/projectiles/bullets.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(Bullet_Basic);
REGISTER_COMPONENT(Bullet_HP_MachineGun);
REGISTER_COMPONENT(Bullet_Saw);
REGISTER_COMPONENT(Bullet_Monster_Saliva);
REGISTER_COMPONENT(Bullet_Rocket_Small);

void Bullet_Saw::Update()
{
    constexpr float kDegreesPerFrame = 20;
    // The remainder keeps the angle below a full turn: 350 + 20 becomes 10.
    trans_SawRotate->SetLocalRotation(std::fmod(trans_SawRotate->LocalRotation() + kDegreesPerFrame, 360.f));
}

void Bullet_Saw::Describe(Fields& fields)
{
    Bullet_Basic::Describe(fields);
    fields.Child("trans_SawRotate", trans_SawRotate);
}

void Bullet_Monster_Saliva::Update()
{
    // A body at rest gives no direction, so the last facing stays.
    if (bullet_Rig && bullet_Rig->Velocity() != Vector2{})
        node->SetRight(bullet_Rig->Velocity());
}
