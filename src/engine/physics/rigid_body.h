#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <optional>

class b2Body;
class JsonValue;

enum class BodyType { Static, Kinematic, Dynamic };
void Read(JsonValue json, BodyType& type);

/// Lets physics move its node, with the solid colliders on the node and below it. Moving the node, or one
/// above it, moves the body. Whatever a body's node does during physics steps is drawn smoothly between them.
class RigidBody final : public Component {
public:
    RigidBody() { hearsMoves = true; }

    BodyType Type() const { return type; }
    /// A body that is static, or not live, has no velocity and takes no force.
    void SetType(BodyType newType);
    float Mass() const { return mass; }
    void SetMass(float newMass);
    void SetGravityScale(float scale);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    void SetAngularVelocity(float degreesPerSecond);
    /// Lasts one step: the velocity changes by force / mass * Time::kFixedDelta.
    void AddForce(Vector2 force);

    void Describe(Fields& fields) override;

private:
    friend class Collider;
    friend class PhysicsWorld;

    void Enabled() override;
    void Disabled() override;
    void Moved() override;

    void ApplyMass();
    void RefreshColliders();
    void PushPlace();
    void PullPlace();

    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0;
    /// Also freezes the rotation.
    bool freezeX = false;
    bool freezeRotation = false;

    b2Body* body = nullptr;
    /// What a body frozen in x slides along.
    b2Body* rail = nullptr;
    size_t listIndex = 0;
    bool isMoved = false;
    /// The body's place as the node last knew it.
    Vector2 syncedPosition;
    float syncedAngle = 0;
    /// Where the node stood when the last step began, if it was live then.
    std::optional<Vector2> stepStart;
    /// What the last step added to it.
    Vector2 stepMotion;
};
