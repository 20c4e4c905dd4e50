#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>

class Node;

/// What a player could tell about an object at one moment.
struct SeenObject {
    explicit SeenObject(const Node& node);

    std::string name;
    Vector2 world;
    /// Its centre.
    Vector2 screen;
    /// On screen.
    std::optional<Rect> rect;
    /// Without markup.
    std::optional<std::string> text;
    std::optional<bool> overflows;
    std::optional<std::string> sprite;
    std::optional<float> fill;
    std::optional<bool> gray;
    std::optional<int> life, maxLife;
};
