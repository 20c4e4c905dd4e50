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

/// Points on each edge line and a few steps to either side of it, at the middle of the edge and at its ends.
std::vector<b2Vec2> PointsAtEdges(const Rect& box, std::initializer_list<int> steps)
{
    std::vector<b2Vec2> points;
    const Vector2 middle = box.Center();
    for (const int step : steps) {
        for (const float x : {box.min.x, box.max.x})
            for (const float y : {middle.y, box.min.y, box.max.y})
                points.push_back({Nudged(x, step), y});
        for (const float y : {box.min.y, box.max.y})
            for (const float x : {middle.x, box.min.x, box.max.x})
                points.push_back({x, Nudged(y, step)});
    }
    return points;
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

TEST(ProbeAreaTest, ANearBoxAnswersOnlyWhereRoundingCannotChangeTheAnswer)
{
    for (const Vector2 center : kCenters) {
        const Rect near = UprightCorners(center, kHalfWidth, kHalfHeight);
        const NearBox told(near);
        // What the probe's own nodes find may lie a few roundings off, either way.
        std::vector<Rect> truths;
        for (const int off : {-6, 6})
            truths.push_back({{Nudged(near.min.x, off), Nudged(near.min.y, -off)},
                              {Nudged(near.max.x, -off), Nudged(near.max.y, off)}});
        for (const b2Vec2 point : PointsAtEdges(near, {-4096, -256, -16, -1, 0, 1, 16, 256, 4096}))
            if (const std::optional<bool> answer = told.Tell(point)) {
                for (const Rect& truth : truths)
                    EXPECT_EQ(*answer, ProbeArea(truth).Contains(point)) << point.x << ", " << point.y;
            }

        if (std::abs(center.x) < 300) {
            // So that nearly every point is told without the probe's own place.
            for (const float away : {-1e-3f, 1e-3f}) {
                EXPECT_TRUE(told.Tell({near.min.x + away, center.y})) << center.x;
                EXPECT_TRUE(told.Tell({center.x, near.max.y + away})) << center.x;
            }
        }
    }
    EXPECT_FALSE(NearBox(UprightCorners({}, 1, 1)).Tell({NAN, 0}));
}

} // namespace
