#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

class Fields;
class JsonValue;

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place in a rectangle that it stands for: (0, 0) is the lower left corner and (1, 1) the upper right.
Vector2 ShareOf(Alignment alignment);
void Read(JsonValue json, Alignment& alignment);

struct TextStyle {
    float fontSize = 40;
    /// A text too large for its rectangle shrinks, but not below this.
    float minSize = 28;
    Alignment alignment = Alignment::Center;
    bool wrap = false;
    /// A wrapped text makes its lines about as long as each other, so that no word is left alone below.
    bool balance = false;
    float lineSpacing = 1;
    bool markup = true;
    bool outline = true;
    Color outlineColor{0x2b / 255.f, 0x1b / 255.f, 0x2e / 255.f};

    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};
