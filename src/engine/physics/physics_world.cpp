/*
 * Runs the physics step and keeps scene nodes and Box2D bodies in agreement. Synced pushes what
 * the game moved into Box2D; Step then advances the world, pulls the bodies' motion back to their
 * nodes, raises stepped, syncs again and looks through the triggers. Reports are queued first and
 * delivered afterwards, so callbacks cannot disturb the comparison of old and new overlaps. A
 * checked trigger queues a search instead, which runs only if its list is wanted or the world is
 * about to change.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Farther than this in one step is a jump to another place, and is not smoothed.
constexpr float kLongestSmoothMotion = 2;

struct LayerFilter : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override
    {
        return Layers::CollidingWith(LayerOf(a)).Contains(LayerOf(b));
    }
};

EngineLocal<PhysicsWorld> theWorld;

} // namespace

struct PhysicsWorld::Search {
    /// Null once it has made its list or been reported.
    Collider* trigger;
    ColliderShape shape;
    LayerMask mask;
    const b2Body* except;
};

PhysicsWorld::PhysicsWorld()
    : filter(std::make_unique<LayerFilter>()), world(std::make_unique<b2World>(b2Vec2(0, -Physics::kGravity)))
{
    // Box2D keeps only the pointer, so the filter must outlive the world; it is declared first in
    // the class and so destroyed last.
    world->SetContactFilter(filter.get());
    // Nearly every body is pushed or carried in every step, and none is fast enough to pass through another.
    world->SetAllowSleeping(false);
    world->SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get()
{
    return *theWorld;
}

void PhysicsWorld::Add(RigidBody& body)
{
    body.listIndex = bodies.size();
    bodies.push_back(&body);
}

void PhysicsWorld::Remove(RigidBody& body)
{
    // Moves the last body into the gap, so nothing has to shift: of four bodies, taking out index
    // 1 brings index 3 there. Its listIndex must change with it, or its own removal would hit the
    // wrong slot.
    bodies.back()->listIndex = body.listIndex;
    bodies[body.listIndex] = bodies.back();
    bodies.pop_back();
}

void PhysicsWorld::AddTrigger(Collider& trigger)
{
    trigger.listIndex = triggers.size();
    triggers.push_back(&trigger);
}

void PhysicsWorld::RemoveTrigger(Collider& trigger)
{
    triggers.back()->listIndex = trigger.listIndex;
    triggers[trigger.listIndex] = triggers.back();
    triggers.pop_back();
    EndSearch(trigger);
}

b2World& PhysicsWorld::Synced()
{
    // The waiting searches want the world as the step left it, so they run before any place is
    // pushed.
    if (!movedBodies.empty() || !movedColliders.empty())
        BeforeChange();
    for (const Ref<RigidBody>& body : movedBodies)
        if (body && std::exchange(body->isMoved, false) && body->body)
            body->PushPlace();
    movedBodies.clear();
    for (const Ref<Collider>& collider : movedColliders)
        if (collider && std::exchange(collider->isMoved, false) && collider->IsLive())
            collider->SyncFixture();
    movedColliders.clear();
    return *world;
}

void PhysicsWorld::BeginStep()
{
    for (RigidBody* body : bodies)
        body->stepStart = body->node->Position();
}

void PhysicsWorld::Step()
{
    Synced().Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
    for (RigidBody* body : bodies) {
        pulling = body;
        body->PullPlace();
    }
    pulling = nullptr;
    // Waits until the bodies have been pulled, since pulling one also moves the nodes below it. A
    // motion of 0.5 is kept for smoothing; one of 3 counts as a jump and becomes zero, as does
    // that of a body without a stepStart.
    for (RigidBody* body : bodies) {
        const Vector2 position = body->node->Position();
        const Vector2 motion = position - body->stepStart.value_or(position);
        body->stepMotion = motion.Length() <= kLongestSmoothMotion ? motion : Vector2{};
    }
    stepped();

    // Listeners of stepped may have moved nodes, and the triggers must see that.
    Synced();
    for (Collider* trigger : triggers)
        UpdateOverlaps(*trigger);
    DeliverReports();
}

void PhysicsWorld::Interpolate(float share)
{
    // With a motion of 1 and a share of 0.25 the lag is -0.75, so the node is drawn a quarter of
    // the way along; at a share of 1 there is no lag.
    for (RigidBody* body : bodies)
        body->node->ownDrawLag = body->stepMotion * (share - 1);
}

void PhysicsWorld::UpdateOverlaps(Collider& trigger)
{
    if (trigger.kind == Collider::Kind::kCheckedTrigger) {
        trigger.held.clear();
        trigger.waitingSearch = searches.size();
        searches.push_back(
            {&trigger, trigger.Shape(trigger.WorldPlace()), trigger.Seen(), trigger.BodyInWorld()});
        reports.push_back({&trigger, nullptr, nullptr});
        return;
    }
    // Fresh marks spare clearing the old ones. With A and B in the old list and B and C in the
    // new, C lacks wasInside and enters, B gets isInside and stays silent, and A still bears
    // wasInside and exits.
    const uint64_t wasInside = ++lastMark;
    const uint64_t isInside = ++lastMark;
    for (Collider* other : trigger.overlaps)
        other->mark = wasInside;

    trigger.FindOverlaps(found);
    for (Collider* other : found) {
        if (other->mark != wasInside) {
            other->watchers.push_back(&trigger);
            reports.push_back({&trigger, other, &Component::TriggerEntered});
        }
        other->mark = isInside;
    }

    for (Collider* other : trigger.overlaps) {
        if (other->mark != isInside) {
            std::erase(other->watchers, &trigger);
            reports.push_back({&trigger, other, &Component::TriggerExited});
        }
    }
    trigger.overlaps.assign(found.begin(), found.end());
}

void PhysicsWorld::DeliverReports()
{
    for (const Report& report : reports) {
        if (!report.callback) {
            DeliverCheck(*report.trigger);
            continue;
        }
        const bool isExit = report.callback == &Component::TriggerExited;
        const auto& listeners = report.trigger->node->Components();
        for (size_t i = 0; i < listeners.size(); ++i) {
            // An earlier callback may have disabled either side, which has then been reported as an exit.
            if (!isExit && std::ranges::count(report.other->watchers, report.trigger.Get()) == 0)
                break;
            if (Component& listener = *listeners[i]; isExit || listener.IsLive())
                Guarded([&] { (listener.*report.callback)(*report.other); });
        }
    }
    reports.clear();
    for (const Search& search : searches)
        if (search.trigger)
            search.trigger->waitingSearch.reset();
    searches.clear();
}

void PhysicsWorld::DeliverCheck(Collider& trigger)
{
    const auto& listeners = trigger.node->Components();
    // An earlier callback may have disabled the trigger.
    for (size_t i = 0; i < listeners.size() && trigger.IsLive(); ++i)
        if (Component& listener = *listeners[i]; listener.IsLive())
            Guarded([&] { listener.TriggerChecked(); });
    // A search still waiting now was not wanted by a listener, and is dropped without running.
    EndSearch(trigger);
}

void PhysicsWorld::BeforeChange()
{
    for (size_t i = 0; i < searches.size(); ++i)
        if (searches[i].trigger)
            ListWaiting(*searches[i].trigger);
    searches.clear();
}

void PhysicsWorld::ListWaiting(Collider& trigger)
{
    const Search& waiting = searches[*trigger.waitingSearch];
    // Uses the world directly, because Synced could push new places and call BeforeChange, which
    // leads back here.
    ForEachOverlap(*world, waiting.shape, waiting.mask, waiting.except,
                   [&](Collider& other) { trigger.held.push_back(&other); });
    EndSearch(trigger);
}

void PhysicsWorld::EndSearch(Collider& trigger)
{
    if (const std::optional<size_t> index = std::exchange(trigger.waitingSearch, std::nullopt))
        searches[*index].trigger = nullptr;
}

void PhysicsWorld::Separate(Collider& collider)
{
    // Each pass cuts one link from both lists before its callbacks run, then reads the lists anew,
    // so a callback may itself cut further links.
    while (!collider.overlaps.empty() || !collider.watchers.empty()) {
        Collider* trigger = collider.overlaps.empty() ? collider.watchers.back() : &collider;
        Collider* other = collider.overlaps.empty() ? &collider : collider.overlaps.back();
        std::erase(trigger->overlaps, other);
        std::erase(other->watchers, trigger);
        const auto& listeners = trigger->node->Components();
        for (size_t i = 0; i < listeners.size(); ++i)
            Guarded([&] { listeners[i]->TriggerExited(*other); });
    }
}
