#pragma once

#include "engine/scene/node.h"

/// One hit.
struct Damage {
    int damage = 0;
    int impactForce = 0;
    Ref<Node> trans_DamageSource;

    static const Damage one;
    static const Damage max;

    Damage() = default;
    Damage(int damage, int impactForce, Node* source) { SetValue(damage, impactForce, source); }

    void SetValue(int newDamage, int newImpactForce, Node* source)
    {
        damage = newDamage;
        impactForce = newImpactForce;
        trans_DamageSource = source;
    }

    /// Shared by all: fill it right before one Hurt, and never keep it.
    static Damage& GetTempDamage();
};
