#pragma once

#include "engine/animation/animator.h"
#include "engine/core/signal.h"

/// Tells when the striking part of an animator's state begins and ends.
class Animator_Attack final : public AnimatorBehaviour {
public:
    Signal<> onStartAttack;
    Signal<> onEndAttack;
    bool isAttacking = false;
    // Shares of one loop of the state.
    float startAttackTime = 0;
    float endAttackTime = 0;

    void StateEntered(Animator&) override { isAttacking = false; }
    void StateUpdated(Animator&, float normalizedTime) override;

    void Describe(Fields& fields) override;
};
