#pragma once

#include "engine/core/signal.h"
#include "engine/physics/physics.h"

class IHurt;

/// An explosion. It hurts each rigid body in its circle once, through the IHurt on the body's own node.
struct Blast {
    float radius = 0;
    LayerMask reaches;
    int damage = 0;

    /// Goes off where `source` is, and tells `onHurt` of each target. It stops short when a hit ends the run,
    /// which recycles `source`. `hits` is scratch space.
    void Detonate(const Node& source, std::vector<RayHit>& hits, const Callback<IHurt&>& onHurt) const;
};
