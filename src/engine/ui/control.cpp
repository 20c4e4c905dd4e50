/*
 * Answers whether a control can be worked, asking the canvas groups afresh on each call, so a
 * change in a group above counts at once.
 */
#include "engine/ui/control.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"

REGISTER_COMPONENT(Control);

bool Control::IsInteractable() const
{
    return interactable && IsLive() && CanvasGroup::EffectOn(node).interactable;
}

void Control::Describe(Fields& fields)
{
    fields("interactable", interactable);
}
