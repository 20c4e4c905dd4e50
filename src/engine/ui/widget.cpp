/*
 * Registers Widget and looks up its node's rectangle, adding a missing one.
 */
#include "engine/ui/widget.h"

#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(Widget);

RectTransform* Widget::GetRect() const
{
    return node->GetRect() ? node->GetRect() : node->Add<RectTransform>();
}
