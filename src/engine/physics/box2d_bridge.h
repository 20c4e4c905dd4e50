#pragma once

#include "engine/physics/collider.h"

#include <box2d/box2d.h>
#include <variant>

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

/// Calls `visit(collider)` for each solid collider of `mask` that overlaps a shape given in the world.
template<class Visit>
void ForEachOverlap(const b2World& world, const ColliderShape& shape, LayerMask mask, Visit visit)
{
    struct Query : b2QueryCallback {
        const b2Shape* shape;
        LayerMask mask;
        Visit& visit;
        b2Transform identity{{0, 0}, b2Rot(0)};
        b2AABB bounds;

        Query(const b2Shape* shape, LayerMask mask, Visit& visit) : shape(shape), mask(mask), visit(visit)
        {
            shape->ComputeAABB(&bounds, identity, 0);
        }

        bool ReportFixture(b2Fixture* fixture) override
        {
            if (mask.Contains(LayerOf(fixture)) && b2TestOverlap(bounds, fixture->GetAABB(0)) &&
                b2TestOverlap(shape, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform()))
                visit(*ColliderOf(fixture));
            return true;
        }
    } query(shape.Get(), mask, visit);
    world.QueryAABB(&query, query.bounds);
}
