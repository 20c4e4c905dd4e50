/*
 * Draws a text block at its node, turning the block's pixels into world units first.
 */
#include "engine/text/world_text.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(WorldText);

void WorldText::Draw(DrawList& list, const Affine& worldToScreen)
{
    const Affine pixelsToUnits = Affine::From({}, 0, Vector2{1, 1} / kPixelsPerUnit);
    // The empty area sets no bound, so the text keeps its full font size.
    block.Draw(list, {}, worldToScreen * node->LocalToWorld() * pixelsToUnits, color, material);
}

void WorldText::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    block.Describe(fields);
}
