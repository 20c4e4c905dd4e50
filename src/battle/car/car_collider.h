#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

/// A trigger on the car that keeps the hurtable bodies now inside it.
class CarCollider : public Component {
public:
    void Describe(Fields& fields) override;

    LayerMask mask;
    std::vector<Ref<Collider>> colliders;
    Ref<Collider> Collider2D;

private:
    virtual bool Counts(const Collider& other) const;

    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
};

/// Keeps only the boss.
class CarCollider_Boss final : public CarCollider {
    bool Counts(const Collider& other) const override;
};
