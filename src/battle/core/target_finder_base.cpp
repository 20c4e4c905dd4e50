/*
 * Switches the trigger collider on and off with the search, dropping the old target at each start
 * but keeping it after a stop.
 */
#include "battle/core/target_finder_base.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(TargetFinderBase);

void TargetFinderBase::Describe(Fields& fields)
{
    fields.Own("m_collider2D", m_collider2D);
}

void TargetFinderBase::Run()
{
    target = nullptr;
    isRun = true;
    m_collider2D->SetEnabled(true);
}

void TargetFinderBase::Stop()
{
    isRun = false;
    m_collider2D->SetEnabled(false);
}
