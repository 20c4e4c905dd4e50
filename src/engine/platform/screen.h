#pragma once

#include "engine/core/math.h"

/// The screen as the game sees it, whatever the window's size: pixels from the lower left corner.
class Screen {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kLeastHeight = 1920;
    static constexpr float kMostHeight = 2400;

    static Vector2 Size() { return {kWidth, height}; }
    static void SetHeight(float pixels) { height = std::clamp(pixels, kLeastHeight, kMostHeight); }
    /// What a notch at the top leaves of it.
    static Rect SafeArea() { return {{}, {kWidth, height - notch}}; }
    static void SetNotch(float pixels) { notch = pixels; }

private:
    static inline float notch = 0;
    static inline float height = kLeastHeight;
};
