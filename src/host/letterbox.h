#pragma once

#include "engine/core/math.h"

/// Where the game's screen lies in a window. The screen grows taller to suit the window as far as it may;
/// bars fill the rest.
struct Letterbox {
    Vector2 screenSize;
    /// In the window's units, from its upper left corner.
    Rect area;

    explicit Letterbox(Vector2 windowSize);

    Vector2 ToScreen(Vector2 windowPoint) const;
};
