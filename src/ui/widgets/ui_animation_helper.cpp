/*
 * Plays bouncing scale tweens on nodes and works out lines that run from a widget's corners to the
 * screen's edges. The tweens are remembered per direction, so that a repeated call can be ignored
 * while one is running. For the lines, corners are taken to screen space, each side is crossed
 * with the screen's borders there, and the hit is taken back to world space together with the edge
 * it lies on.
 */
#include "ui/widgets/ui_animation_helper.h"

#include "engine/core/engine_local.h"
#include "engine/draw/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/tweens/tween.h"
#include "ui/widgets/ui_math.h"

namespace Game::UI::Core::UIAnimationHelper {

namespace {

constexpr float kOvershoot = 1.1f;

/// A node counts as animated for as long as its tween lives, so one that is killed leaves no mark.
using Animated = std::vector<std::pair<Ref<Node>, Tween>>;
// Opening and hiding keep separate lists, so a running open tween does not block a hide on the
// same node, nor the other way round.
EngineLocal<Animated> uiScaleAnimation_OpenHashSet, uiScaleAnimation_HideHashSet;

void Bounce(Animated& animated, Node* node, Callback<> onFinish, float time, Vector2 start, Vector2 peak,
            Vector2 finish)
{
    // Finished and killed tweens must go before the search, or their nodes could never bounce
    // again.
    std::erase_if(animated, [](const auto& entry) { return !entry.second.IsAlive(); });
    // A refused call drops its onFinish as well, so callers cannot count on it being run.
    if (std::ranges::any_of(animated, [node](const auto& entry) { return entry.first == node; }))
        return;
    node->SetLocalScale(start);
    Tween bounce = Tween::Sequence(node);
    // Opening from 0 to 1 in 0.4 seconds grows to 1.1 in the first 0.2 seconds and settles at 1 in
    // the rest.
    bounce.Append(Tween::Scale(node, peak * kOvershoot, time / 2))
        .Append(Tween::Scale(node, finish, time / 2));
    animated.emplace_back(node, bounce.OnComplete(std::move(onFinish)));
}

} // namespace

void UIScaleAnimation_Open(Node* transform, Callback<> onFinish, float time, Vector2 scale_Start,
                           Vector2 scale_Finish)
{
    Bounce(*uiScaleAnimation_OpenHashSet, transform, std::move(onFinish), time, scale_Start, scale_Finish,
           scale_Finish);
}

void UIScaleAnimation_Hide(Node* transform, Callback<> onFinish, float time, Vector2 scale_Start,
                           Vector2 scale_Finish)
{
    // The peak is taken from the starting scale here, so the node swells a little before it
    // shrinks.
    Bounce(*uiScaleAnimation_HideHashSet, transform, std::move(onFinish), time, scale_Start, scale_Start,
           scale_Finish);
}

Vector2 LineInfo::CalculateBetterEdgePoint_world() const
{
    const Vector2 way = point2_edge_world - point1_widget_world;
    const bool isSide = edgeType == kLeftEdge || edgeType == kRightEdge;
    const float along = isSide ? way.y : way.x, across = isSide ? way.x : way.y;
    // A line that runs parallel to its edge has no `across`, and the division below would fail.
    if (edgeType == kNoEdge || across == 0)
        return point2_edge_world;
    // Half the width times the slope is how far a slanted end falls short. With a way of (3, 4) to
    // a side edge and width 6, the point moves on by 3 * 4 / 3 = 4. A line square to the edge has
    // slope 0 and stays.
    return point2_edge_world + way.Normalized() * (width / 2 * std::abs(along / across));
}

std::optional<std::array<LineInfo, 4>> CalculateTweenLines(const Camera* uiCamera, Vector2 bottomLeft,
                                                           Vector2 topLeft, Vector2 topRight,
                                                           Vector2 bottomRight, float width)
{
    if (!uiCamera)
        return std::nullopt;
    const std::array corners{bottomLeft, topLeft, topRight, bottomRight};
    const Vector2 size = Screen::Size();
    // Same order as the corners, so that index i means the same corner of the widget and of the
    // screen.
    const std::array<Vector2, 4> screen{{{0, 0}, {0, size.y}, size, {size.x, 0}}};
    std::array<LineInfo, 4> lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t next = (i + 1) % 4, previous = (i + 3) % 4;
        const Vector2 corner = uiCamera->WorldToScreen(corners[i]);
        // Only the two borders that meet at the matching screen corner are tried. For an upright
        // widget with its bottom left at (100, 200), the left side runs down to (100, 0).
        const auto end =
            CalculateNearestIntersection({corner, uiCamera->WorldToScreen(corners[next])},
                                         {screen[i], screen[next]}, {screen[i], screen[previous]}, corner);
        lines[i] = {end.has_value(), corners[i], end ? uiCamera->ScreenToWorld(*end) : corners[i], width,
                    end ? GetEdgePointType(*end) : kNoEdge};
    }
    return lines;
}

std::optional<Vector2> CalculateNearestIntersection(Line segment, Line edge1, Line edge2, Vector2 reference)
{
    const auto first = UIMath::CalculateIntersection(segment[0], segment[1], edge1[0], edge1[1]);
    const auto second = UIMath::CalculateIntersection(segment[0], segment[1], edge2[0], edge2[1]);
    // Either crossing may be missing, since a line can be parallel to one border; when both are,
    // the result is empty.
    return !second || (first && Distance(*first, reference) <= Distance(*second, reference)) ? first : second;
}

EdgeType GetEdgePointType(Vector2 screenPoint)
{
    // Crossings are computed in floating point, so a hit on the border may be a fraction of a
    // pixel off.
    const float x = std::nearbyint(screenPoint.x), y = std::nearbyint(screenPoint.y);
    // The sides are tested first, so a point in a screen corner counts as left or right.
    if (x == 0 || x == Screen::Size().x)
        return x == 0 ? kLeftEdge : kRightEdge;
    if (y == 0 || y == Screen::Size().y)
        return y == 0 ? kBottomEdge : kTopEdge;
    return kNoEdge;
}

} // namespace Game::UI::Core::UIAnimationHelper
