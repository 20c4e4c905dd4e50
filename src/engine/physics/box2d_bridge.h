#pragma once

#include "engine/physics/collider.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <optional>
#include <type_traits>
#include <variant>

inline const b2Transform kInPlace{{0, 0}, b2Rot(0)};

inline b2Vec2 ToBox2D(Vector2 v)
{
    return {v.x, v.y};
}

inline Vector2 FromBox2D(b2Vec2 v)
{
    return {v.x, v.y};
}

inline Collider* ColliderOf(b2Fixture* fixture)
{
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

/// Box2D's own masks are too narrow for 32 layers, so its group field carries the layer's number instead.
inline b2Filter FilterFor(int layer)
{
    b2Filter filter;
    filter.groupIndex = static_cast<int16>(layer);
    return filter;
}

inline int LayerOf(const b2Fixture* fixture)
{
    return fixture->GetFilterData().groupIndex;
}

struct ColliderShape {
    std::variant<b2PolygonShape, b2CircleShape> variant;

    static ColliderShape Circle(Vector2 center, float radius)
    {
        b2CircleShape circle;
        circle.m_p = ToBox2D(center);
        circle.m_radius = radius;
        return {circle};
    }

    const b2Shape* Get() const
    {
        return std::visit([](const b2Shape& shape) { return &shape; }, variant);
    }
};

/// `shape` is given in the world, and `bounds` is the box around it.
inline bool Overlaps(const b2Shape& shape, const b2AABB& bounds, const b2Fixture& fixture)
{
    const b2AABB& otherBounds = fixture.GetAABB(0);
    if (!b2TestOverlap(bounds, otherBounds))
        return false;
    // Shapes that overlap mostly share the middle of what their boxes share, which is far cheaper to test.
    const b2AABB shared{b2Max(bounds.lowerBound, otherBounds.lowerBound),
                        b2Min(bounds.upperBound, otherBounds.upperBound)};
    return (shape.TestPoint(kInPlace, shared.GetCenter()) && fixture.TestPoint(shared.GetCenter())) ||
           b2TestOverlap(&shape, 0, fixture.GetShape(), 0, kInPlace, fixture.GetBody()->GetTransform());
}

struct AnyCollider {
    bool operator()(const Collider&) const { return true; }
};

/// A shape given in the world, with what a search for it finds and leaves out.
struct OverlapSearch {
    const b2Shape& shape;
    b2AABB bounds;
    LayerMask mask;
    const b2Body* except;

    OverlapSearch(const b2Shape& shape, LayerMask mask, const b2Body* except)
        : shape(shape), mask(mask), except(except)
    {
        shape.ComputeAABB(&bounds, kInPlace, 0);
    }

    /// Whether a fixture of `layer` on `body`, whose own box is `box`, is worth testing against the shape.
    bool MayFind(int layer, const b2Body* body, const b2AABB& box) const
    {
        return mask.Contains(layer) && body != except && b2TestOverlap(bounds, box);
    }

    /// Calls `visit` for a fixture that Box2D's tree found for `bounds`, if it is one that the search finds.
    /// A `visit` that gives a bool stops the search with false: then so does this.
    template<class Visit, class IsWorthTesting>
    bool Report(b2Fixture& fixture, Visit& visit, IsWorthTesting& isWorthTesting) const
    {
        Collider& collider = *ColliderOf(&fixture);
        if (!MayFind(LayerOf(&fixture), fixture.GetBody(), fixture.GetAABB(0)) || !isWorthTesting(collider) ||
            !Overlaps(shape, bounds, fixture))
            return true;
        if constexpr (std::is_same_v<decltype(visit(collider)), bool>)
            return visit(collider);
        visit(collider);
        return true;
    }
};

/// Calls `visit(collider)` for each solid collider of `mask` that overlaps a shape given in the world, other
/// than those on the body `except`. A `visit` that gives a bool stops the search with false. Only a collider
/// that `isWorthTesting` is tested exactly, so that one not wanted anyway costs little.
template<class Visit, class IsWorthTesting = AnyCollider>
void ForEachOverlap(const b2World& world, const ColliderShape& shape, LayerMask mask, const b2Body* except,
                    Visit visit, IsWorthTesting isWorthTesting = {})
{
    struct Query : b2QueryCallback {
        OverlapSearch search;
        Visit& visit;
        IsWorthTesting& isWorthTesting;

        Query(const OverlapSearch& search, Visit& visit, IsWorthTesting& isWorthTesting)
            : search(search), visit(visit), isWorthTesting(isWorthTesting)
        {
        }

        bool ReportFixture(b2Fixture* fixture) override
        {
            return search.Report(*fixture, visit, isWorthTesting);
        }
    } query(OverlapSearch(*shape.Get(), mask, except), visit, isWorthTesting);
    // A search of no layer finds nothing, and need not walk the tree to learn it.
    if (mask.bits != 0)
        world.QueryAABB(&query, query.search.bounds);
}

/// How far Box2D's point of a contact may lie beyond what `CirclesMeetNear` says, through rounding, for each
/// metre between the origin and the place (and one more); far more than the few steps of a float that the
/// two can differ by.
inline constexpr float kCirclesMeetMargin = 1e-5f;

/// Where Box2D's world manifold of two round shapes (or one and a corner) puts their one point: halfway
/// between their near sides, on the line through their centres, so within half the difference of their
/// radii of the middle of the centres. It is found without the line's direction, the dearer part, and the
/// centres are worked out as Box2D works them out.
struct CirclesMeetNear {
    b2Vec2 middle;
    float reach;

    CirclesMeetNear(const b2Manifold& local, const b2Transform& placeA, float radiusA,
                    const b2Transform& placeB, float radiusB)
        : middle(0.5f * (b2Mul(placeA, local.localPoint) + b2Mul(placeB, local.points[0].localPoint)))
    {
        reach = 0.5f * std::abs(radiusA - radiusB) +
                kCirclesMeetMargin * (1 + std::abs(middle.x) + std::abs(middle.y));
    }
};

/// Calls `visit(collider)` once for each solid collider of `mask` that touched `body` in the last step at a
/// point, given in the world, for which `area.Contains(point)` holds. A `visit` that gives a bool stops with
/// false.
template<class Area, class Visit>
void ForEachTouching(b2Body& body, LayerMask mask, const Area& area, Visit visit)
{
    // A body of one fixture is told apart in a contact without a look at the fixtures themselves.
    b2Fixture* only = body.GetFixtureList();
    if (only && only->GetNext())
        only = nullptr;
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        if (!contact.IsTouching() || !contact.IsEnabled())
            continue;
        b2Fixture* first = contact.GetFixtureA();
        const bool isFirstOwn = only ? first == only : first->GetBody() == &body;
        b2Fixture* other = isFirstOwn ? contact.GetFixtureB() : first;
        if (!mask.Contains(LayerOf(other)))
            continue;
        // Most neighbours meet a probe outside its box, which this tells before Box2D works out the point.
        const b2Manifold& local = *contact.GetManifold();
        if (local.type == b2Manifold::e_circles) {
            const b2Fixture& a = *contact.GetFixtureA();
            const b2Fixture& b = *contact.GetFixtureB();
            if (!area.MayHold(CirclesMeetNear(local, a.GetBody()->GetTransform(), a.GetShape()->m_radius,
                                              b.GetBody()->GetTransform(), b.GetShape()->m_radius)))
                continue;
        }
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        bool isFound = false;
        for (int i = 0; i < contact.GetManifold()->pointCount && !isFound; ++i)
            isFound = area.Contains(manifold.points[i]);
        if (!isFound)
            continue;
        if constexpr (std::is_same_v<decltype(visit(*ColliderOf(other))), bool>) {
            if (!visit(*ColliderOf(other)))
                return;
        } else {
            visit(*ColliderOf(other));
        }
    }
}

/// The corners of an unturned box as Box2D places them: each half extent added to the centre, in this order.
inline Rect UprightCorners(Vector2 center, float halfWidth, float halfHeight)
{
    return {{-halfWidth + center.x, -halfHeight + center.y}, {halfWidth + center.x, halfHeight + center.y}};
}

/// Where a probe on contacts looks, in the world. An upright box without bevels is told by its edges, which
/// answers as Box2D's own test of the same polygon does, at a fraction of the cost of making and testing it.
class ProbeArea {
public:
    /// `upright` holds the corners as Box2D would place them.
    explicit ProbeArea(const Rect& upright) : box(upright) {}
    explicit ProbeArea(const ColliderShape& shape) : shape(shape) {}

    bool Contains(b2Vec2 point) const
    {
        if (shape)
            return shape->Get()->TestPoint(kInPlace, point);
        // Box2D finds a point outside only where it lies beyond an edge; this keeps its answer for all else.
        return !(point.x < box.min.x || point.x > box.max.x || point.y < box.min.y || point.y > box.max.y);
    }

    /// False only where `Contains` holds for no point that the two can meet at.
    bool MayHold(const CirclesMeetNear& meeting) const
    {
        const b2Vec2 at = meeting.middle;
        const float reach = meeting.reach;
        return shape || !(at.x + reach < box.min.x || at.x - reach > box.max.x || at.y + reach < box.min.y ||
                          at.y - reach > box.max.y);
    }

private:
    Rect box;
    std::optional<ColliderShape> shape;
};
