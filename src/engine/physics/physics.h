#pragma once

#include "engine/core/signal.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

struct RayHit {
    Ref<Collider> collider;
    Vector2 point;
    float distance = 0;
};

/// Queries over the solid colliders, as their nodes stand now. Each fills `hits` anew, nearest first; keep
/// the list between calls and it stops allocating.
namespace Physics {

inline constexpr float kGravity = 9.81f;

/// A ray that starts inside a collider hits it, at distance 0.
void CastRay(Vector2 origin, Vector2 direction, float length, LayerMask mask, std::vector<RayHit>& hits);
/// A hit's point is the collider's centre.
void OverlapCircle(Vector2 center, float radius, LayerMask mask, std::vector<RayHit>& hits);
/// Of the colliders under the point, the one whose centre is nearest; or null.
Collider* OverlapPoint(Vector2 point, LayerMask mask = LayerMask::All());
/// Raised after each step once the bodies' nodes stand where it left them, before any trigger reports.
Signal<>& Stepped();

} // namespace Physics
