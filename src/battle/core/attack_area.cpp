/*
 * Opens a trigger for a blow and passes on each wanted target that enters, with hashSet
 * remembering those already reported.
 */
#include "battle/core/attack_area.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(AttackArea);

void AttackArea::Describe(Fields& fields)
{
    fields.Own("m_collider2", m_collider2);
}

void AttackArea::OnRefresh()
{
    // Closing the trigger makes whatever stands in it enter anew.
    OnStop();
    OnRun();
}

void AttackArea::OnRun()
{
    m_collider2->SetEnabled(true);
}

void AttackArea::OnStop()
{
    hashSet.Clear();
    m_collider2->SetEnabled(false);
}

void AttackArea::TriggerEntered(Collider& other)
{
    if (!isRun)
        return;
    IHurt* target = other.node->Get<IHurt>();
    // Add comes last, so only wanted targets are remembered. It fails for a known one, so a target
    // with several colliders is reported once.
    if (target && target->IsFairGameFor(hurtEnum) && hashSet.Add(target))
        onGetAttackTarget(target);
}
