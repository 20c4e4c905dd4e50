/*
 * Converts points between screen, world and local space, tests containment and overlap, and works
 * out the factors that scale one size to another. The overlap tests that take a camera turn both
 * inputs into screen rectangles and then share the plain rectangle test. Nothing is kept between
 * calls. Nodes, rectangles and cameras passed by pointer must not be null.
 */
#include "engine/draw/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"
#include "framework/core/utils.h"

namespace {

constexpr float kSamePoint = 1e-5f;

// The centre alone goes through the camera; the size is taken as already in screen units.
Rect OnScreen(Vector2 worldCenter, Vector2 size, const Camera& camera)
{
    return Rect::Around(camera.WorldToScreen(worldCenter), size);
}

} // namespace

Vector2 Utils::RotationOfVectors(float degrees)
{
    return Vector2::FromAngle(degrees);
}

Vector2 Utils::GetBetweenPointInPercentage(Vector2 start, Vector2 end, float percent)
{
    return Distance(start, end) < kSamePoint ? start : Lerp(start, end, percent);
}

Vector2 Utils::GetBetweenPointInLength(Vector2 start, Vector2 end, float distance)
{
    // The distance is not clamped: one longer than the segment gives a point past `end`, a
    // negative one a point before `start`.
    return start + (end - start).Normalized() * distance;
}

bool Utils::IsPointInPolygon(Vector2 point, std::span<const Vector2> polygon)
{
    bool isInside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        // The first point is paired with the last, which closes the polygon.
        const Vector2 from = polygon[(i == 0 ? polygon.size() : i) - 1], to = polygon[i];
        // Even-odd rule: each edge that crosses the level line to the right of the point flips the
        // answer. Comparing both ends with the same strict test counts a shared corner
        // consistently and skips level edges, for which Normalize would divide by zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < Lerp(from.x, to.x, Normalize(point.y, from.y, to.y)))
            isInside = !isInside;
    }
    return isInside;
}

bool Utils::CheckInView(float x, float y, float width, float height)
{
    return x > 0 && x < width && y > 0 && y < height;
}

Vector2 Utils::CalculateIntersectionBetter(float x, float y, float width, float height)
{
    if (CheckInView(x, y, width, height))
        return {x, y};
    const Vector2 center{width / 2, height / 2};
    // A ray straight up or down is nudged sideways, since the slope below divides by its x.
    const Vector2 ray{x == center.x ? 0.01f : x - center.x, y - center.y};
    const bool leavesByTopOrBottom = std::abs(ray.y / ray.x) > height / width;
    // In a view of 200 by 100, the point (300, 100) gives the ray (200, 50), which leaves by the
    // side; scaled by 100 / 200 it ends at (200, 75).
    return center + ray * (leavesByTopOrBottom ? center.y / std::abs(ray.y) : center.x / std::abs(ray.x));
}

bool Utils::RectOverlaps(const Rect& rect1, const Rect& rect2)
{
    return rect1.min.x < rect2.max.x && rect1.max.x > rect2.min.x && rect1.min.y < rect2.max.y &&
           rect1.max.y > rect2.min.y;
}

bool Utils::RectOverlaps(const RectTransform* rect1, const RectTransform* rect2, const Camera* camera)
{
    return RectOverlaps(OnScreen(rect1->node->Position(), rect1->Size(), *camera),
                        OnScreen(rect2->node->Position(), rect2->Size(), *camera));
}

bool Utils::RectOverlaps(const Rect& rect1, const Rect& rect2, const Camera* camera)
{
    return RectOverlaps(OnScreen(rect1.min, rect1.Size(), *camera),
                        OnScreen(rect2.min, rect2.Size(), *camera));
}

Vector2 Utils::PointVec2ToVec3(Vector2 vec2)
{
    return Ref(Camera::Main())->ScreenToWorld(vec2);
}

Vector2 Utils::ConvertWorldToLocal(Vector2 worldPosition, const RectTransform* targetRectTransform)
{
    return targetRectTransform->node->LocalToWorld().Inverse().Point(worldPosition);
}

Vector2 Utils::ConvertLocalToWorld(Vector2 localPosition, const RectTransform* targetRectTransform,
                                   bool isCalRotate)
{
    const Node& target = *targetRectTransform->node;
    if (isCalRotate)
        return target.LocalToWorld().Point(localPosition);
    // The target's own scale and offset are applied by hand to leave its rotation out; the
    // parent's transform still applies in full.
    const Vector2 inParent = target.LocalPosition() + localPosition * target.LocalScale();
    return target.Parent() ? target.Parent()->LocalToWorld().Point(inParent) : inParent;
}

float Utils::CheckTargetDirForMe(const Node* target, const Node* me)
{
    const float side = target->Position().x - me->Position().x;
    // The sign of `side` makes the target's direction 1 or -1. A target straight above or below
    // gives 0 / 0, and the resulting NaN is returned as 0.
    const float degrees = std::acos(me->Right().x * (side / std::abs(side))) / kRadiansPerDegree;
    return std::isnan(degrees) ? 0 : degrees;
}

float Utils::MaxTiled(Vector2 user, Vector2 max)
{
    // For 100 by 50 against 200 by 200 the ratios are 2 and 4: 4 covers, while MinTiled takes 2,
    // which fits.
    return std::max(max.x / user.x, max.y / user.y);
}

float Utils::MinTiled(Vector2 user, Vector2 max)
{
    return std::min(max.x / user.x, max.y / user.y);
}

void Utils::MaxTiled(RectTransform* rect, Vector2 user, Vector2 max)
{
    rect->SetSize(user * MaxTiled(user, max));
}

void Utils::MinTiled(RectTransform* rect, Vector2 user, Vector2 max)
{
    rect->SetSize(user * MinTiled(user, max));
}

Vector2 Utils::WHSizelimit(Vector2 user, Vector2 max)
{
    return user * std::min(user.x > max.x ? max.x / user.x : 1, user.y > max.y ? max.y / user.y : 1);
}
