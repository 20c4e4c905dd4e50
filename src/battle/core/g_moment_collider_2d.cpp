/*
 * Trigger opens the collider and starts the watch, TriggerEntered gathers what comes in, and Close
 * hands the set to the listeners. The watch advances in FixedUpdate, so the opening is measured in
 * physics steps.
 */
#include "battle/core/g_moment_collider_2d.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(GMomentCollider2D);

void GMomentCollider2D::Describe(Fields& fields)
{
    fields("time", time);
    fields.Own("m_collider", m_collider);
}

void GMomentCollider2D::Init()
{
    if (std::exchange(isInit, true))
        return;
    watch.time = time;
    watch.onFinish = {this, &GMomentCollider2D::Close};
}

void GMomentCollider2D::Trigger()
{
    // A Trigger while it is still open drops what was gathered and starts the time anew.
    endColliders.Clear();
    m_collider->SetEnabled(true);
    watch.Restart();
}

void GMomentCollider2D::Close()
{
    std::swap(reported, endColliders);
    endTrigger(reported);
    endColliders.Clear();
    m_collider->SetEnabled(false);
}

void GMomentCollider2D::Disabled()
{
    // Switching the component off shuts the collider without a report.
    if (m_collider)
        m_collider->SetEnabled(false);
}

void GMomentCollider2D::TriggerEntered(Collider& other)
{
    if (isInit)
        endColliders.Add(&other);
}
