/*
 * Queries the trigger anew on each call and hands out one member list, which all callers share.
 */
#include "battle/core/trigger_area.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(TriggerArea);

void TriggerArea::Describe(Fields& fields)
{
    fields.Own("trigger", trigger);
}

const std::vector<Collider*>& TriggerArea::collider2Ds()
{
    trigger->FindOverlaps(found);
    return found;
}
