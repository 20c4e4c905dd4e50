#include "engine/draw/renderer.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(SortingGroup);
REGISTER_COMPONENT(Renderer);

void Sorted::Describe(Fields& fields)
{
    fields("order", order);
}

void Renderer::Describe(Fields& fields)
{
    Sorted::Describe(fields);
    fields("color", color);
}
