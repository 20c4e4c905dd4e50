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

/// A round shape's meeting with a circle: where each stands when Box2D pairs them, and where when a probe
/// asks, which is after the step has moved them.
struct Meeting {
    const char* name;
    Vector2 centerA;
    float radiusA;
    bool isCorner;
    Vector2 centerB;
    float radiusB;
    Vector2 movedBy;
    float turnedBy;
};

constexpr Meeting kMeetings[] = {
    {"EqualWalkers", {0.3f, -0.2f}, 0.49f, false, {1.2f, 0.1f}, 0.49f, {0.01f, -0.02f}, 0},
    {"SmallOnLarge", {12.5f, 3.1f}, 0.3f, false, {12.9f, 2.0f}, 1.0f, {-0.03f, 0.01f}, 0.2f},
    {"LargeOnSmall", {-250.25f, 40.75f}, 1.0f, false, {-250.5f, 41.5f}, 0.3f, {0.02f, 0.02f}, -1},
    {"FarAlongTheRoad", {4000.5f, -2.5f}, 0.49f, false, {4001.4f, -2.2f}, 0.6f, {0.05f, 0}, 0.5f},
    {"Inside", {8, 1}, 0.2f, false, {8.05f, 1.02f}, 1.2f, {0, 0.01f}, 0},
    {"AtACorner", {30, 0}, b2_polygonRadius, true, {30.3f, 0.3f}, 0.49f, {0.01f, 0}, 0},
};

/// Boxes across each line through `point`, each edge a few steps of a float to either side of it.
std::vector<Rect> BoxesAt(b2Vec2 point)
{
    std::vector<Rect> boxes;
    for (int steps = -3; steps <= 3; ++steps)
        for (const Vector2 side : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
            Rect box = Rect::Around(FromBox2D(point) + side * 0.1f, {0.2f, 0.2f});
            float& edge = side.x > 0   ? box.min.x
                          : side.x < 0 ? box.max.x
                          : side.y > 0 ? box.min.y
                                       : box.max.y;
            edge = Nudged(side.x != 0 ? point.x : point.y, steps);
            boxes.push_back(box);
        }
    return boxes;
}

TEST(ProbeAreaTest, NoBoxThatHoldsWhereTwoRoundShapesMeetIsPassedOverBeforeTheirPoint)
{
    for (const Meeting& meeting : kMeetings) {
        b2CircleShape circleB;
        circleB.m_p = {0.05f, -0.1f};
        circleB.m_radius = meeting.radiusB;
        const b2Transform startB(ToBox2D(meeting.centerB) - circleB.m_p, b2Rot(0));
        b2Transform startA(ToBox2D(meeting.centerA), b2Rot(0));
        b2Manifold local;
        float radiusA = meeting.radiusA;
        if (meeting.isCorner) {
            b2EdgeShape edge;
            edge.SetTwoSided({-2, 0}, {0, 0});
            b2CollideEdgeAndCircle(&local, &edge, startA, &circleB, startB);
            radiusA = edge.m_radius;
        } else {
            b2CircleShape circleA;
            circleA.m_p = {-0.1f, 0.02f};
            circleA.m_radius = meeting.radiusA;
            startA.p -= circleA.m_p;
            b2CollideCircles(&local, &circleA, startA, &circleB, startB);
        }
        ASSERT_EQ(local.type, b2Manifold::e_circles) << meeting.name;
        ASSERT_EQ(local.pointCount, 1) << meeting.name;

        const b2Transform placeA(startA.p + ToBox2D(meeting.movedBy), b2Rot(meeting.turnedBy));
        const b2Transform placeB(startB.p - ToBox2D(meeting.movedBy), b2Rot(-meeting.turnedBy));
        b2WorldManifold world;
        world.Initialize(&local, placeA, radiusA, placeB, meeting.radiusB);
        const CirclesMeetNear near(local, placeA, radiusA, placeB, meeting.radiusB);
        int held = 0;
        for (const Rect& box : BoxesAt(world.points[0])) {
            const ProbeArea area(box);
            if (area.Contains(world.points[0])) {
                ++held;
                EXPECT_TRUE(area.MayHold(near)) << meeting.name << ": " << box.min.x << ", " << box.min.y;
            }
        }
        EXPECT_GT(held, 0) << meeting.name;
        // Nor does it let everything through.
        const Rect aside = Rect::Around(FromBox2D(world.points[0]) + Vector2{0, 3}, {0.2f, 0.2f});
        EXPECT_FALSE(ProbeArea(aside).MayHold(near)) << meeting.name;
    }
}

} // namespace
