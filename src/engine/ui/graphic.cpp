/*
 * Describes the fields that graphics share; gray is stored in the material.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(Graphic);

void Graphic::Describe(Fields& fields)
{
    fields("color", color);
    fields("gray", material.gray);
    fields("raycastTarget", raycastTarget);
}
