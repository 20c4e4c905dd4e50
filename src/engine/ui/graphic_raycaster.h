#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Lets touches hit the graphics of the canvas on its node, and of the canvases below that have no raycaster
/// of their own. Disable it to let touches pass through them.
class GraphicRaycaster final : public Component {
public:
    /// The objects with a raycast target at that point, topmost first.
    static std::vector<Node*> RaycastAll(Vector2 screenPoint);
};

/// A screen point in the own space of an interface object.
Vector2 ScreenToLocal(const Node& node, Vector2 screenPoint);
