#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <functional>
#include <optional>

class JsonValue;
class b2Body;
class b2Fixture;
class RigidBody;
struct ColliderShape;

/// A shape in the physics world, while it is live. A solid one belongs to the nearest rigid body on or above
/// its node, or stands still when there is none; every other kind is a trigger, which blocks nothing and is
/// found by nothing.
class Collider : public Component {
public:
    enum class Kind {
        /// Blocks the layers that its own collides with, and queries and triggers find it.
        kSolid,
        /// After each step, reports each solid collider that it comes to overlap or leaves, other than those
        /// of its own body, to the components on its node.
        kTrigger,
        /// Reports once after each step, however much it holds, for components that want only the whole.
        /// Set it before the first step.
        kCheckedTrigger,
        /// Reports nothing and costs nothing until FindOverlaps asks it.
        kProbe,
        /// A probe that finds only what touched its body in the last step, at a point inside the probe. It
        /// reads the contacts that the solver keeps anyway, so it costs next to nothing; put it across the
        /// body's outline. It keeps the place on its body that it had when enabled: to move it there,
        /// disable it first.
        kContactProbe,
    };

    Vector2 offset;
    Kind kind = Kind::kSolid;
    /// The layers that a trigger reports; by default those that its own collides with.
    std::optional<LayerMask> sees;
    float friction = 0.4f;
    float bounce = 0;

    bool IsSolid() const { return kind == Kind::kSolid; }
    Vector2 Center() const { return WorldPlace().origin; }
    /// The rigid body that it belongs to, or null.
    RigidBody* Body() const { return owner.Get(); }
    /// What a trigger overlapped in the last step, less what has been disabled since.
    const std::vector<Collider*>& Overlaps() const { return overlaps; }
    /// What a checked trigger overlapped after the last step, less what has been disabled since; for
    /// its TriggerChecked.
    template<class Visit>
    void ForEachHeld(Visit visit)
    {
        ListHeld();
        for (Collider* other : held)
            if (other->IsLive())
                visit(*other);
    }
    /// Whether a trigger, where it stands now, overlaps a live solid collider as Box2D holds it now.
    bool Meets(const Collider& solid) const;
    /// Fills `found` anew with what a trigger overlaps right now.
    void FindOverlaps(std::vector<Collider*>& found) const;
    /// Whether a trigger overlaps anything that `isWanted` right now; it stops looking at the first.
    bool OverlapsAny(const std::function<bool(const Collider&)>& isWanted) const;

    void Describe(Fields& fields) override;

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    /// `place` carries the shape's own plane, centred on it, to where it is wanted.
    virtual ColliderShape Shape(const Affine& place) const = 0;
    /// The corners of the shape at `place` when it is a box that Box2D would set upright, which a probe can
    /// test by its edges.
    virtual std::optional<Rect> UprightBox(const Affine&) const { return std::nullopt; }

    void Enabled() override;
    void Disabled() override;
    void Moved() override;
    void Reparented() override;
    void LayerChanged() override;

    /// What a trigger overlaps right now, to `visit`; see ForEachOverlap.
    template<class Visit>
    void VisitOverlaps(Visit visit) const;
    LayerMask Seen() const;
    /// A trigger that the world looks through after each step.
    bool IsReported() const;
    /// Box2D's body for its rigid body, or null.
    const b2Body* BodyInWorld() const;
    void ListHeld();
    void FindOwner();
    Affine WorldPlace() const;
    void SyncFixture();
    void DropFixture();

    Ref<RigidBody> owner;
    size_t listIndex = 0;
    bool isMoved = false;
    /// The node's, while live; a probe reads it without a look at the node.
    int layer = 0;

    // A solid one.
    b2Fixture* fixture = nullptr;
    /// Stands in when there is no rigid body.
    b2Body* ownBody = nullptr;
    Affine placeOnBody;
    /// The triggers that list it in their overlaps.
    std::vector<Collider*> watchers;
    /// Lets a trigger compare its old overlaps with its new ones in one pass.
    uint64_t mark = 0;

    // A trigger.
    /// A probe on contacts: its place, offset and all, in the plane of its body's node.
    Affine placeOnBodyNode;
    std::vector<Collider*> overlaps;
    std::vector<Collider*> held;
    /// A checked one, from the step to its report: its search waits there in the world, until the
    /// list is wanted or the world is about to change.
    std::optional<size_t> waitingSearch;
};

void Read(JsonValue json, Collider::Kind& kind);

class BoxCollider final : public Collider {
public:
    Vector2 size{1, 1};
    /// Cuts the corners by this much, so that bodies slide over each other instead of catching.
    float bevel = 0;

    void Describe(Fields& fields) override;

private:
    /// Half the width and height, and the bevel, as far as Box2D can take them.
    struct HalfBox {
        float width;
        float height;
        float cut;
    };

    HalfBox Half(const Affine& place) const;
    ColliderShape Shape(const Affine& place) const override;
    std::optional<Rect> UprightBox(const Affine& place) const override;
};

class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& fields) override;

private:
    ColliderShape Shape(const Affine& place) const override;
};
