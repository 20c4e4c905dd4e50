#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

#include <array>
#include <optional>

class Camera;
class Node;

namespace Game::UI::Core::UIAnimationHelper {

// Each overshoots by a tenth half way, and does nothing to a node on which it is running already.
void UIScaleAnimation_Open(Node* transform, Callback<> onFinish, float time, Vector2 scale_Start,
                           Vector2 scale_Finish);
void UIScaleAnimation_Hide(Node* transform, Callback<> onFinish, float time, Vector2 scale_Start,
                           Vector2 scale_Finish);

enum EdgeType { kNoEdge, kTopEdge, kBottomEdge, kLeftEdge, kRightEdge };

/// A line from a widget's corner to the edge of the screen.
struct LineInfo {
    bool isValid = false;
    Vector2 point1_widget_world, point2_edge_world;
    float width = 0;
    EdgeType edgeType = kNoEdge;

    /// Far enough past the edge that a slanted line of this width shows no corner.
    Vector2 CalculateBetterEdgePoint_world() const;
};

/// The endless line through two points.
using Line = std::array<Vector2, 2>;

/// Draws out each side of a widget to the screen's edge, like a pinwheel; the lines come in the order of the
/// corners. None without a camera.
std::optional<std::array<LineInfo, 4>> CalculateTweenLines(const Camera* uiCamera, Vector2 bottomLeft,
                                                           Vector2 topLeft, Vector2 topRight,
                                                           Vector2 bottomRight, float width);
std::optional<Vector2> CalculateNearestIntersection(Line segment, Line edge1, Line edge2, Vector2 reference);
EdgeType GetEdgePointType(Vector2 screenPoint);

} // namespace Game::UI::Core::UIAnimationHelper
