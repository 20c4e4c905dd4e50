/*
 * Answers ray, circle and point queries by running them over the Box2D world and collecting the
 * hits in a list. The queries go through PhysicsWorld::Synced, so nodes moved since the last step
 * are pushed into Box2D first. A point query is a circle of radius zero that keeps only the
 * nearest hit.
 */
#include "engine/physics/physics.h"

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"

namespace {

/// Keeps the list nearest first, and equally near hits in the order they were found.
void Insert(std::vector<RayHit>& hits, const RayHit& hit)
{
    hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RayHit::distance), hit);
}

/// Box2D's rays miss what they start in, so the candidates come from a box around the ray instead.
struct RayQuery : b2QueryCallback {
    b2RayCastInput ray;
    LayerMask mask;
    std::vector<RayHit>& hits;

    RayQuery(Vector2 from, Vector2 to, LayerMask mask, std::vector<RayHit>& hits)
        : ray{ToBox2D(from), ToBox2D(to), 1}, mask(mask), hits(hits)
    {
    }

    bool ReportFixture(b2Fixture* fixture) override
    {
        b2RayCastOutput output{{0, 0}, 0};
        // From inside a collider TestPoint succeeds and RayCast is skipped, so the fraction stays
        // 0 and the hit lies at the ray's start. Otherwise a fraction of 0.25 on a ray 4 long
        // gives a distance of 1.
        if (mask.Contains(LayerOf(fixture)) &&
            (fixture->TestPoint(ray.p1) || fixture->RayCast(&output, ray, 0))) {
            const Vector2 travelled = FromBox2D(ray.p2 - ray.p1) * output.fraction;
            Insert(hits, {ColliderOf(fixture), FromBox2D(ray.p1) + travelled, travelled.Length()});
        }
        // Asks Box2D to go on; false would end the query at this fixture.
        return true;
    }
};

} // namespace

void Physics::CastRay(Vector2 origin, Vector2 direction, float length, LayerMask mask,
                      std::vector<RayHit>& hits)
{
    hits.clear();
    const Vector2 end = origin + direction.Normalized() * length;
    const Rect bounds = Rect{origin, origin}.Including(end);
    RayQuery query(origin, end, mask, hits);
    PhysicsWorld::Get().Synced().QueryAABB(&query, {ToBox2D(bounds.min), ToBox2D(bounds.max)});
}

void Physics::OverlapCircle(Vector2 center, float radius, LayerMask mask, std::vector<RayHit>& hits)
{
    hits.clear();
    const ColliderShape circle = ColliderShape::Circle(center, std::max(radius, 0.f));
    // The distance runs to the collider's centre, not its edge, so a large one that reaches past
    // the query's centre can still sort behind a small one.
    ForEachOverlap(PhysicsWorld::Get().Synced(), circle, mask, nullptr, [&](Collider& collider) {
        Insert(hits, {&collider, collider.Center(), Distance(center, collider.Center())});
    });
}

Collider* Physics::OverlapPoint(Vector2 point, LayerMask mask)
{
    std::vector<RayHit> hits;
    OverlapCircle(point, 0, mask, hits);
    return hits.empty() ? nullptr : hits.front().collider.Get();
}

Signal<>& Physics::Stepped()
{
    return PhysicsWorld::Get().stepped;
}
