/*
 * Keeps the list of colliders now inside a trigger, from the engine's enter and exit calls, with
 * the virtual Counts deciding what qualifies. Car reads the lists in each physics step of a run.
 */
#include "battle/car/car_collider.h"

#include "battle/core/i_hurt.h"
#include "battle/monsters/i_boss.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(CarCollider);
REGISTER_COMPONENT(CarCollider_Boss);

void CarCollider::Describe(Fields& fields)
{
    fields("mask", mask);
    fields.Own("Collider2D", Collider2D);
}

bool CarCollider::Counts(const Collider& other) const
{
    return other.node->Get<IHurt>() != nullptr;
}

void CarCollider::TriggerEntered(Collider& other)
{
    const bool isListed = std::find(colliders.begin(), colliders.end(), &other) != colliders.end();
    if (!isListed && mask.Contains(other.node->Layer()) && Counts(other))
        colliders.push_back(&other);
}

void CarCollider::TriggerExited(Collider& other)
{
    // Erasing a collider that was never listed does nothing, so the exit needs no test of its own.
    std::erase(colliders, &other);
}

bool CarCollider_Boss::Counts(const Collider& other) const
{
    // The boss is looked up on the body's node, so a collider on a child node of that body counts
    // too.
    return other.Body() && other.Body()->node->Get<IBoss>();
}
