#pragma once

#include "engine/core/math.h"

#include <optional>

namespace Game::UI::Core::UIMath {

/// Where the endless lines through the two pairs of points cross; none for parallel ones.
inline std::optional<Vector2> CalculateIntersection(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2)
{
    const auto cross = [](Vector2 a, Vector2 b) { return double{a.x} * b.y - double{a.y} * b.x; };
    const double turn = cross(p2 - p1, q2 - q1);
    if (turn == 0)
        return std::nullopt;
    return Lerp(p1, p2, static_cast<float>(cross(q1 - p1, q2 - q1) / turn));
}

} // namespace Game::UI::Core::UIMath
