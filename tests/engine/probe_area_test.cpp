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
        // Around a point, the answer must hold for the corners and the middles of the square's sides.
        for (const float slack : {0.0f, 1e-6f, 0.01f}) {
            std::vector<b2Vec2> points = PointsAtEdges(near, {-4096, -256, -16, -1, 0, 1, 16, 256, 4096});
            for (const b2Vec2 point :
                 PointsNearEdges(near, {-2.0f, -1.01f, -0.99f, 0.99f, 1.01f, 2.0f},
                                 [slack](float at, float times) { return at + times * slack; }))
                points.push_back(point);
            for (const b2Vec2 point : points)
                if (const std::optional<bool> answer = told.TellAround(point, slack)) {
                    for (const float dx : {-slack, 0.0f, slack})
                        for (const float dy : {-slack, 0.0f, slack})
                            for (const Rect& truth : truths)
                                EXPECT_EQ(*answer, ProbeArea(truth).Contains({point.x + dx, point.y + dy}))
                                    << point.x << ", " << point.y << " within " << slack;
                }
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
    EXPECT_FALSE(NearBox(UprightCorners({}, 1, 1)).TellAround({0, 0}, NAN));
}

struct CirclePair {
    float radiusA, radiusB;
    /// B's centre from A's, and how far each body turns or moves between pairing and asking.
    Vector2 apart;
    float degrees;
    Vector2 drift;
};

TEST(ProbeAreaTest, TwoCirclesMeetWithinTheSlackOfWhereBox2DPutsThePoint)
{
    const CirclePair pairs[] = {
        {0.3f, 0.3f, {0.55f, 0.1f}, 0, {}},
        {0.3f, 0.3f, {0.5999f, 0}, 37, {1e-3f, -2e-3f}},
        {0.3f, 0.3f, {0, -0.599999f}, -90, {}},
        {0.25f, 0.4f, {-0.6f, 0.2f}, 123, {}},
        {0.4f, 0.25f, {0.1f, -0.62f}, 180, {-0.01f, 0.02f}},
        {0.5f, 0.05f, {0.2f, 0.1f}, 10, {}}, // one well inside the other
        {0.3f, 0.3f, {0, 0}, 0, {}},         // no line between the centres
        {0.3f, 0.3f, {1e-8f, -1e-8f}, 45, {}},
        {0.3f, 0.3002f, {0.6f, 1e-7f}, -33, {3e-3f, 0}}, // touching by a hair
    };
    // Bodies at the origin and as far along a road as a level goes, and farther; circles set off on them.
    for (const Vector2 origin :
         {Vector2{}, Vector2{12.5f, 3.1f}, Vector2{-250.25f, 40.75f}, Vector2{4000.5f, -2.5f}})
        for (const Vector2 setOff : {Vector2{}, Vector2{0.013f, -0.2f}})
            for (const CirclePair& pair : pairs) {
                b2CircleShape a, b;
                a.m_radius = pair.radiusA;
                b.m_radius = pair.radiusB;
                a.m_p = b.m_p = ToBox2D(setOff);
                b2Transform placeA(ToBox2D(origin), b2Rot(pair.degrees * kRadiansPerDegree));
                b2Transform placeB(b2Vec2_zero, b2Rot(0.3f + pair.degrees * kRadiansPerDegree));
                placeB.p = b2Mul(placeA, a.m_p) + ToBox2D(pair.apart) - b2Mul(placeB.q, b.m_p);
                b2Manifold manifold;
                b2CollideCircles(&manifold, &a, placeA, &b, placeB);
                ASSERT_EQ(manifold.pointCount, 1) << pair.apart.x;
                // The solver moves both after they are paired.
                placeA.p += ToBox2D(pair.drift);
                placeB.p -= ToBox2D(pair.drift);
                placeB.q = b2Rot(placeB.q.GetAngle() + 0.1f);

                b2WorldManifold world;
                world.Initialize(&manifold, placeA, a.m_radius, placeB, b.m_radius);
                const CirclesMeeting meeting =
                    WhereCirclesMeet(manifold, placeA, a.m_radius, placeB, b.m_radius);
                const b2Vec2 off = world.points[0] - meeting.middle;
                EXPECT_LE(std::max(std::abs(off.x), std::abs(off.y)), meeting.slack)
                    << origin.x << " " << pair.apart.x << ", " << pair.apart.y;
                // The rounding allowed is still far less than the probes' size, along a road.
                if (std::abs(origin.x) < 300) {
                    EXPECT_LT(meeting.slack - std::abs(a.m_radius - b.m_radius) / 2, 0.1f * kHalfWidth);
                }
            }
}
} // namespace
