#pragma once

#include "engine/core/math.h"

#include <span>
#include <vector>

/// Keeps damage numbers from covering each other. A new number goes up a row while its place is taken; when
/// every row near it is taken, it takes the row with the fewest numbers and those make way.
class DamageTextSpacing {
public:
    static constexpr int kRows = 3;

    struct Spot {
        /// Where the middle of the new number's room goes.
        Vector2 center;
        /// Indexes into `shown` of the numbers that have to go.
        std::vector<size_t> covered;
    };

    /// `shown` is the room of each number on screen, `wanted` that of the new one where it would rise.
    static Spot Find(std::span<const Rect> shown, const Rect& wanted);
};
