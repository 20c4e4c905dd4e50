/*
 * Ties a node to a Box2D body that lives from Enabled to Disabled; without one, the setters store
 * their value for later or do nothing. Places travel both ways: PushPlace sends a node's move to
 * the body, and PullPlace hands a step's motion back to the node. Both measure against
 * syncedPosition and syncedAngle, the place last agreed on.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(RigidBody);

namespace {

/// Node and body round differently; a gap this small is not a move.
constexpr float kRoundingSlack = 2e-4f;
constexpr float kLeastMass = 1e-4f;

b2BodyType ToBox2D(BodyType type)
{
    return type == BodyType::Static    ? b2_staticBody
           : type == BodyType::Dynamic ? b2_dynamicBody
                                       : b2_kinematicBody;
}

} // namespace

void Read(JsonValue json, BodyType& type)
{
    ReadEnum(json, type, {"Static", "Kinematic", "Dynamic"});
}

void RigidBody::SetType(BodyType newType)
{
    type = newType;
    if (body) {
        // A change of type alters Box2D's contacts, so the waiting searches must run first. Box2D
        // also works out the mass anew from the fixtures, which ApplyMass then overrides.
        PhysicsWorld::Get().BeforeChange();
        body->SetType(ToBox2D(type));
        ApplyMass();
    }
}

void RigidBody::SetMass(float newMass)
{
    mass = newMass;
    if (body)
        ApplyMass();
}

void RigidBody::SetGravityScale(float scale)
{
    gravityScale = scale;
    if (body)
        body->SetGravityScale(scale);
}

Vector2 RigidBody::Velocity() const
{
    return body ? FromBox2D(body->GetLinearVelocity()) : Vector2{};
}

void RigidBody::SetVelocity(Vector2 velocity)
{
    if (body && ToBox2D(velocity).IsValid())
        body->SetLinearVelocity(ToBox2D(velocity));
}

void RigidBody::SetAngularVelocity(float degreesPerSecond)
{
    if (body)
        body->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
}

void RigidBody::AddForce(Vector2 force)
{
    if (body && ToBox2D(force).IsValid())
        body->ApplyForceToCenter(ToBox2D(force), true);
}

void RigidBody::Describe(Fields& fields)
{
    fields("type", type);
    fields("mass", mass);
    fields("gravityScale", gravityScale);
    // Box2D ends the program on a negative one.
    fields.Amount("drag", drag);
    fields.Amount("angularDrag", angularDrag);
    fields("freezeX", freezeX);
    fields("freezeRotation", freezeRotation);
}

void RigidBody::Enabled()
{
    PhysicsWorld& physics = PhysicsWorld::Get();
    syncedPosition = node->Position();
    syncedAngle = node->Rotation() * kRadiansPerDegree;

    b2BodyDef definition;
    definition.position = ToBox2D(syncedPosition);
    definition.angle = syncedAngle;
    // The definition is still static by default here, so the rail stays put while the body slides
    // on it along the world's y axis.
    if (freezeX)
        rail = physics.world->CreateBody(&definition);
    definition.type = ToBox2D(type);
    definition.gravityScale = gravityScale;
    definition.linearDamping = drag;
    definition.angularDamping = angularDrag;
    definition.fixedRotation = freezeRotation || freezeX;
    body = physics.world->CreateBody(&definition);
    if (rail) {
        b2PrismaticJointDef joint;
        joint.Initialize(rail, body, definition.position, {0, 1});
        physics.world->CreateJoint(&joint);
    }

    ApplyMass();
    physics.Add(*this);
    RefreshColliders();
}

void RigidBody::Disabled()
{
    PhysicsWorld& physics = PhysicsWorld::Get();
    // Has to come while the body still exists: it walks the fixture list, so that the colliders
    // let go of their fixtures before Box2D destroys them.
    RefreshColliders();
    physics.Remove(*this);
    physics.world->DestroyBody(std::exchange(body, nullptr));
    if (rail)
        physics.world->DestroyBody(std::exchange(rail, nullptr));
    stepStart.reset();
    stepMotion = {};
    node->ownDrawLag.reset();
}

/// The colliders below it belong to another body once this one has come or gone.
void RigidBody::RefreshColliders()
{
    while (b2Fixture* fixture = body->GetFixtureList())
        ColliderOf(fixture)->DropFixture();
    if (!node->IsActiveInHierarchy())
        return;
    node->ForEachInTree([](Node& below) {
        for (const auto& component : below.Components())
            if (auto* collider = component->IsLive() ? CachedCast<Collider>(*component) : nullptr)
                collider->FindOwner();
    });
}

void RigidBody::Moved()
{
    // Its own pull leaves the node where the body already is, unless the node keeps to its rail.
    if (PhysicsWorld::Get().pulling == this && !freezeX)
        return;
    // The flag queues a body once, however often it moves before the next Synced.
    if (!std::exchange(isMoved, true))
        PhysicsWorld::Get().movedBodies.emplace_back(this);
}

/// The mass is the template's, not the colliders'. It turns like a disc of half a unit.
void RigidBody::ApplyMass()
{
    const float kilograms = std::max(mass, kLeastMass);
    // A disc's inertia is half its mass times the radius squared, so with radius 0.5 a mass of 2
    // gives 0.25. The centre of mass is the body's origin, wherever its colliders lie.
    const b2MassData data{kilograms, {0, 0}, kilograms / 8};
    body->SetMassData(&data);
}

void RigidBody::PushPlace()
{
    const Vector2 position = node->Position();
    const float angle = node->Rotation() * kRadiansPerDegree;
    // Small gaps are not forgotten, as syncedPosition stays: with two moves of 0.00015 the first
    // is held back, and the second makes 0.0003 and is pushed.
    const bool isThere =
        Distance(position, syncedPosition) < kRoundingSlack && std::abs(angle - syncedAngle) < kRoundingSlack;
    if (isThere || !ToBox2D(position).IsValid())
        return;
    syncedPosition = position;
    syncedAngle = angle;
    body->SetTransform(ToBox2D(position), angle);
    // If the rail stayed behind, its joint would draw the body back to the old x.
    if (rail)
        rail->SetTransform(ToBox2D(position), angle);
}

/// Hands on the step's motion rather than the body's place, so that a body below another rides along with it.
void RigidBody::PullPlace()
{
    const Vector2 position = FromBox2D(body->GetPosition());
    Vector2 motion = position - std::exchange(syncedPosition, position);
    const float turn = body->GetAngle() - std::exchange(syncedAngle, body->GetAngle());
    // The node keeps its own x. Where the body has drifted on its joint, the next PushPlace sees
    // the gap and sets it back.
    if (freezeX)
        motion.x = 0;
    // The motion is in world axes, but the local position is in the parent's: under a parent
    // scaled by 2, a motion of 1 becomes 0.5.
    if (const Node* parent = node->Parent())
        motion = parent->LocalToWorld().Inverse().Direction(motion);
    node->SetLocalPosition(node->LocalPosition() + motion);
    node->SetLocalRotation(node->LocalRotation() + turn / kRadiansPerDegree);
}
