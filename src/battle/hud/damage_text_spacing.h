#pragma once

#include "engine/core/math.h"

#include <array>
#include <span>
#include <vector>

/// Keeps damage numbers from covering each other while they rise. A new number goes up a row while its path
/// would cross that of a number on screen; when every row near it would, it takes the row that crosses the
/// fewest, and those numbers make way.
class DamageTextSpacing {
public:
    static constexpr int kRows = 3;
    /// Moments of a hop at which two paths are compared: about one a frame.
    static constexpr int kSamples = 30;
    /// The height of a number above its start at each moment, from the start of its hop to its end.
    using Rise = std::array<float, kSamples + 1>;

    struct Shown {
        /// Where it started.
        Rect ink;
        /// How many moments of its hop have passed.
        int moment = 0;
    };

    struct Spot {
        /// Where the new number starts.
        Rect ink;
        /// Indexes into `shown` of the numbers that have to go.
        std::vector<size_t> covered;
    };

    /// `shown` holds the numbers on screen, `wanted` the new one where it would start.
    static Spot Find(std::span<const Shown> shown, const Rect& wanted, const Rise& rise);
};
