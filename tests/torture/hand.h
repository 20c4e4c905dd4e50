#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>

class Node;
class Random;

/// Finds where a finger would have to go. Only what a touch would really reach counts.
namespace Hand {

Vector2 AnyPoint(Random& random);
/// On the first match that is neither covered, off screen nor switched off.
std::optional<Vector2> PointOn(std::string_view selector, Random& random);

struct Target {
    std::string name;
    Vector2 point;
};

/// Each name is as likely as any other, so that a full bag does not crowd out the buttons around it.
std::optional<Target> AnyButton(Random& random);

} // namespace Hand
