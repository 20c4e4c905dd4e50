#pragma once

#include "engine/core/signal.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

#include <memory>

class b2ContactFilter;
class b2World;

/// Keeps Box2D and the scene in step, and runs the triggers. The game uses physics.h instead.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& Get();

    /// Before the fixed updates, which belong to the step's motion.
    void BeginStep();
    void Step();
    /// `share` is how far the frame has come from the last step to the next.
    void Interpolate(float share);

    /// Box2D, brought up to date with whatever the game has moved.
    b2World& Synced();

    /// See Physics::Stepped.
    Signal<> stepped;

private:
    friend class Collider;
    friend class RigidBody;

    struct Report {
        Ref<Collider> trigger;
        Ref<Collider> other;
        /// Null for the one report of a checked trigger.
        void (Component::*callback)(Collider&);
    };

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void AddTrigger(Collider& trigger);
    void RemoveTrigger(Collider& trigger);
    /// Ends every overlap that a collider takes part in, and reports the exits at once.
    void Separate(Collider& collider);

    void UpdateOverlaps(Collider& trigger);
    void DeliverReports();
    void DeliverCheck(Collider& trigger);

    /// What a checked trigger held after the step is searched for only when its report comes, in the world
    /// as the step left it. So before anything changes there, the searches still waiting make their lists.
    struct Search;
    void BeforeChange();
    void ListWaiting(Collider& trigger);
    void EndSearch(Collider& trigger);

    std::unique_ptr<b2ContactFilter> filter;
    std::unique_ptr<b2World> world;
    std::vector<RigidBody*> bodies;
    std::vector<Collider*> triggers;
    std::vector<Ref<RigidBody>> movedBodies;
    std::vector<Ref<Collider>> movedColliders;
    /// The body whose step is being handed to its node; what rides on it has not moved on it.
    const RigidBody* pulling = nullptr;
    std::vector<Report> reports;
    std::vector<Search> searches;
    std::vector<Collider*> found;
    uint64_t lastMark = 0;
};
