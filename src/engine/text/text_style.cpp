/*
 * Turns alignments into places in a rectangle and reads them by name, and hands the style's fields
 * to a Fields.
 */
#include "engine/text/text_style.h"

#include "engine/scene/fields.h"

Vector2 ShareOf(Alignment alignment)
{
    // The values run in rows of three from the top left, so Right, at 5, gives column 2 and row 1:
    // (1, 0.5).
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

void Read(JsonValue json, Alignment& alignment)
{
    // The names stand in the order of the enum.
    ReadEnum(
        json, alignment,
        {"topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight"});
}

void TextStyle::Describe(Fields& fields)
{
    // A text of size 0 vanishes, and a spacing of 0 or less stacks its lines.
    fields.AboveZero("fontSize", fontSize);
    fields.AboveZero("minSize", minSize);
    fields("alignment", alignment);
    fields("wrap", wrap);
    fields("balance", balance);
    fields.AboveZero("lineSpacing", lineSpacing);
    fields("markup", markup);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
}
