#pragma once

#include "engine/core/math.h"

#include <functional>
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

    struct Shown {
        /// Where it started.
        Rect ink;
        /// How far into its hop, from 0 to 1.
        float progress = 0;
    };

    struct Spot {
        /// Where the new number starts.
        Rect ink;
        /// Indexes into `shown` of the numbers that have to go.
        std::vector<size_t> covered;
    };

    /// `rise` gives the height of a number above its start at a share of its hop.
    static Spot Find(std::span<const Shown> shown, const Rect& wanted,
                     const std::function<float(float)>& rise);
};
