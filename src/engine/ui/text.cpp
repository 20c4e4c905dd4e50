/*
 * Joins a TextBlock, which holds the text and its style, to the drawing and layout of the
 * interface. Changes go to the block first and then mark the layout dirty.
 */
#include "engine/ui/text.h"

#include "engine/scene/fields.h"

REGISTER_COMPONENT(Text);

void Text::SetText(std::string_view text)
{
    // Layout is redone only if the block reports a change.
    if (block.SetSource(text))
        Layout::MarkDirty(node);
}

void Text::SetStyle(const TextStyle& style)
{
    block.SetStyle(style);
    Layout::MarkDirty(node);
}

void Text::SetFontSize(float size)
{
    TextStyle style = Style();
    style.fontSize = size;
    SetStyle(style);
}

float Text::PreferredLength(Axis axis) const
{
    // Height depends on the rectangle's present width, so the width must be settled first.
    return Along(axis, block.NaturalSize(axis == Axis::Horizontal ? 0 : GetRect()->Size().x));
}

void Text::Draw(DrawList& list, const Affine& localToScreen, Color tint) const
{
    block.Draw(list, GetRect()->LocalRect(), localToScreen, tint, material);
}

void Text::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    block.Describe(fields);
}

void Text::Created()
{
    Graphic::Created();
    block.ReportMissingGlyphs();
}
