#include "engine/physics/box2d_bridge.h"

#include <gtest/gtest.h>

namespace {

/// `steps` of the smallest step that a float can take from `value`, up or down.
float Nudged(float value, int steps)
{
    for (; steps > 0; --steps)
        value = std::nextafter(value, INFINITY);
    for (; steps < 0; ++steps)
        value = std::nextafter(value, -INFINITY);
    return value;
}

// Probes of a walker's size, near the origin and as far along a road as a level goes, and farther.
constexpr Vector2 kCenters[] = {
    {0.3f, -0.2f}, {-0.072f, 0.01f}, {12.5f, 3.1f}, {-250.25f, 40.75f}, {4000.5f, -2.5f}};
constexpr float kHalfWidth = 0.072f, kHalfHeight = 0.18f;

/// Points on each edge line and moved to either side of it by `nudge`, at the middle of the edge and at its
/// ends.
template<class Nudge, class Step>
std::vector<b2Vec2> PointsNearEdges(const Rect& box, std::initializer_list<Step> steps, Nudge nudge)
{
    std::vector<b2Vec2> points;
    const Vector2 middle = box.Center();
    for (const Step step : steps) {
        for (const float x : {box.min.x, box.max.x})
            for (const float y : {middle.y, box.min.y, box.max.y})
                points.push_back({nudge(x, step), y});
        for (const float y : {box.min.y, box.max.y})
            for (const float x : {middle.x, box.min.x, box.max.x})
                points.push_back({x, nudge(y, step)});
    }
    return points;
}

/// A few of the smallest steps that floats can take to either side of each edge.
std::vector<b2Vec2> PointsAtEdges(const Rect& box, std::initializer_list<int> steps)
{
    return PointsNearEdges(box, steps, Nudged);
}

TEST(ProbeAreaTest, AnUprightBoxAnswersAsBox2DsOwnPolygonDoesAtItsEdges)
{
    for (const Vector2 center : kCenters) {
        b2PolygonShape polygon;
        polygon.SetAsBox(kHalfWidth, kHalfHeight, ToBox2D(center), 0);
        const Rect corners = UprightCorners(center, kHalfWidth, kHalfHeight);
        EXPECT_EQ(corners.min, FromBox2D(polygon.m_vertices[0])) << center.x;
        EXPECT_EQ(corners.max, FromBox2D(polygon.m_vertices[2])) << center.x;

        const ProbeArea area(corners);
        for (const b2Vec2 point : PointsAtEdges(corners, {-2, -1, 0, 1, 2}))
            EXPECT_EQ(area.Contains(point), polygon.TestPoint(kInPlace, point)) << point.x << ", " << point.y;
    }
}

} // namespace
