#pragma once

#include "engine/physics/collider.h"

#include <box2d/box2d.h>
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

/// Calls `visit(collider)` for each solid collider of `mask` that overlaps a shape given in the world, other
/// than those on the body `except`. A `visit` that gives a bool stops the search with false. Only a collider
/// that `isWorthTesting` is tested exactly, so that one not wanted anyway costs little.
template<class Visit, class IsWorthTesting = AnyCollider>
void ForEachOverlap(const b2World& world, const ColliderShape& shape, LayerMask mask, const b2Body* except,
                    Visit visit, IsWorthTesting isWorthTesting = {})
{
    struct Query : b2QueryCallback {
        const b2Shape& shape;
        LayerMask mask;
        const b2Body* except;
        Visit& visit;
        IsWorthTesting& isWorthTesting;
        b2AABB bounds;

        Query(const b2Shape& shape, LayerMask mask, const b2Body* except, Visit& visit,
              IsWorthTesting& isWorthTesting)
            : shape(shape), mask(mask), except(except), visit(visit), isWorthTesting(isWorthTesting)
        {
            shape.ComputeAABB(&bounds, kInPlace, 0);
        }

        bool ReportFixture(b2Fixture* fixture) override
        {
            Collider& collider = *ColliderOf(fixture);
            if (!mask.Contains(LayerOf(fixture)) || fixture->GetBody() == except ||
                !b2TestOverlap(bounds, fixture->GetAABB(0)) || !isWorthTesting(collider) ||
                !Overlaps(shape, bounds, *fixture))
                return true;
            if constexpr (std::is_same_v<decltype(visit(collider)), bool>)
                return visit(collider);
            visit(collider);
            return true;
        }
    } query(*shape.Get(), mask, except, visit, isWorthTesting);
    world.QueryAABB(&query, query.bounds);
}

/// Calls `visit(collider)` once for each solid collider of `mask` that touched `body` in the last step at a
/// point inside a shape given in the world. A `visit` that gives a bool stops with false.
template<class Visit>
void ForEachTouching(b2Body& body, const ColliderShape& shape, LayerMask mask, Visit visit)
{
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        if (!contact.IsTouching() || !contact.IsEnabled())
            continue;
        b2Fixture* other =
            contact.GetFixtureA()->GetBody() == &body ? contact.GetFixtureB() : contact.GetFixtureA();
        if (!mask.Contains(LayerOf(other)))
            continue;
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        const int count = contact.GetManifold()->pointCount;
        bool isInside = false;
        for (int i = 0; i < count && !isInside; ++i)
            isInside = shape.Get()->TestPoint(kInPlace, manifold.points[i]);
        if (!isInside)
            continue;
        if constexpr (std::is_same_v<decltype(visit(*ColliderOf(other))), bool>) {
            if (!visit(*ColliderOf(other)))
                return;
        } else {
            visit(*ColliderOf(other));
        }
    }
}
