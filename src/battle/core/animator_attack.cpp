/*
 * Turns the progress of an animator state into the two attack signals, with isAttacking
 * remembering which one was sent last.
 */
#include "battle/core/animator_attack.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(Animator_Attack);

void Animator_Attack::Describe(Fields& fields)
{
    AnimatorBehaviour::Describe(fields);
    fields("startAttackTime", startAttackTime);
    fields("endAttackTime", endAttackTime);
}

void Animator_Attack::StateUpdated(Animator&, float normalizedTime)
{
    // The whole part counts finished loops, so 2.3 becomes about 0.3 of the current one.
    const float time = std::fmod(normalizedTime, 1.f);
    if (time > startAttackTime && !isAttacking) {
        isAttacking = true;
        onStartAttack();
    } else if (time > endAttackTime && isAttacking) {
        isAttacking = false;
        onEndAttack();
    }
}
