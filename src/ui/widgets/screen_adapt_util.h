#pragma once

/// Stretches lengths that were drawn for a screen of another shape.
namespace ScreenAdaptUtil {

inline constexpr float width_designed = 1920;
inline constexpr float height_designed = 1080;

// Lengths grow on a screen that is narrower than the design, and on one that is flatter. The int forms round
// halves to even.
float LengthFromHeight(float length);
int LengthFromHeight(int length);
float LengthFromWidth(float length);
int LengthFromWidth(int length);

} // namespace ScreenAdaptUtil
