/*
 * Puts solid colliders into Box2D as fixtures and answers what a collider overlaps. A move or a
 * new parent queues a solid collider with PhysicsWorld through Moved; SyncFixture makes or remakes
 * its fixture, on the owner's body or, without one, on a body of its own. A search builds the
 * shape at the collider's present place and looks through the world or, for a contact probe,
 * through the contacts of the owner's body. Boxes and circles differ in the shape they supply.
 */
#include "engine/physics/collider.h"

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(Collider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);

namespace {

/// Box2D cannot work with anything thinner.
constexpr float kLeastExtent = 0.01f;

// Loose enough for rounding, so that a body's own motion does not look like a move of the collider
// on it.
bool IsNear(const Affine& a, const Affine& b)
{
    return Distance(a.origin, b.origin) + Distance(a.right, b.right) + Distance(a.up, b.up) < 2e-3f;
}

} // namespace

void Read(JsonValue json, Collider::Kind& kind)
{
    ReadEnum(json, kind, {"solid", "trigger", "checkedTrigger", "probe", "contactProbe"});
}

bool Collider::IsReported() const
{
    return kind == Kind::kTrigger || kind == Kind::kCheckedTrigger;
}

void Collider::Describe(Fields& fields)
{
    fields("offset", offset);
    fields("kind", kind);
    fields("sees", sees);
    // Box2D mixes two frictions by their product's root, which a negative one makes no number.
    fields.Amount("friction", friction);
    fields.Amount("bounce", bounce);
}

void Collider::Enabled()
{
    layer = node->Layer();
    // A trigger is asked where it is; only a solid one has a fixture to move.
    hearsMoves = IsSolid();
    if (IsReported())
        PhysicsWorld::Get().AddTrigger(*this);
    // Ends in Moved, which queues a solid collider even if nothing moved: that is how its first
    // fixture gets made.
    FindOwner();
}

void Collider::Disabled()
{
    if (IsReported())
        PhysicsWorld::Get().RemoveTrigger(*this);
    DropFixture();
    held.clear();
    PhysicsWorld::Get().Separate(*this);
}

void Collider::Moved()
{
    if (!IsSolid() || isMoved)
        return;
    PhysicsWorld& physics = PhysicsWorld::Get();
    // Its fixture went with the body.
    if (owner && owner.Get() == physics.pulling)
        return;
    isMoved = true;
    physics.movedColliders.emplace_back(this);
}

void Collider::Reparented()
{
    FindOwner();
}

void Collider::LayerChanged()
{
    layer = node->Layer();
    if (!fixture)
        return;
    PhysicsWorld::Get().BeforeChange();
    fixture->SetFilterData(FilterFor(node->Layer()));
}

const b2Body* Collider::BodyInWorld() const
{
    const RigidBody* body = Body();
    return body ? body->body : nullptr;
}

LayerMask Collider::Seen() const
{
    return sees.value_or(Layers::CollidingWith(node->Layer()));
}

template<class Visit>
void Collider::VisitOverlaps(Visit visit) const
{
    if (kind == Kind::kContactProbe) {
        if (!owner || !owner->body)
            return;
        // The place kept on the body's node spares a look at the probe's own nodes.
        const Affine place = owner->node->LocalToWorld() * placeOnBodyNode;
        const std::optional<Rect> box = UprightBox(place);
        const ProbeArea area = box ? ProbeArea(*box) : ProbeArea(Shape(place));
        ForEachTouching(*owner->body, sees.value_or(Layers::CollidingWith(layer)), area, visit);
        return;
    }
    ForEachOverlap(PhysicsWorld::Get().Synced(), Shape(WorldPlace()), Seen(), BodyInWorld(), visit);
}

void Collider::FindOverlaps(std::vector<Collider*>& found) const
{
    found.clear();
    VisitOverlaps([&](Collider& other) { found.push_back(&other); });
}

void Collider::ListHeld()
{
    if (waitingSearch)
        PhysicsWorld::Get().ListWaiting(*this);
}

bool Collider::Meets(const Collider& solid) const
{
    if (!solid.fixture)
        return false;
    const ColliderShape shape = Shape(WorldPlace());
    b2AABB bounds;
    shape.Get()->ComputeAABB(&bounds, kInPlace, 0);
    return ::Overlaps(*shape.Get(), bounds, *solid.fixture);
}

bool Collider::OverlapsAny(const std::function<bool(const Collider&)>& isWanted) const
{
    bool isFound = false;
    // Gives false, which ends the search, at the first collider that is wanted; isFound then stays
    // true.
    VisitOverlaps([&](const Collider& other) { return !(isFound = isWanted(other)); });
    return isFound;
}

void Collider::FindOwner()
{
    RigidBody* nearest = node->GetInParents<RigidBody>();
    // A disabled body counts as none; no body further up is tried in its place.
    if (nearest && !nearest->IsEnabled())
        nearest = nullptr;
    // Before owner changes, because DropFixture restores the mass of the body that held the
    // fixture.
    if (nearest != owner)
        DropFixture();
    owner = nearest;
    if (owner && kind == Kind::kContactProbe) {
        // The nodes' own products, so that the place is as near as rounding allows to the one they find.
        placeOnBodyNode = Affine::From({});
        // Each step up multiplies from the left, so the parent's transform applies last: a probe
        // at (1, 0) under a node at (0, 2), both unturned and unscaled, with an offset of (0,
        // 0.5), lands at (1, 2.5) from the body's node.
        for (const Node* between = node; between != owner->node; between = between->Parent())
            placeOnBodyNode =
                Affine::From(between->LocalPosition(), between->LocalRotation(), between->LocalScale()) *
                placeOnBodyNode;
        placeOnBodyNode.origin = placeOnBodyNode.Point(offset);
    }
    Moved();
}

Affine Collider::WorldPlace() const
{
    Affine place = node->LocalToWorld();
    place.origin = place.Point(offset);
    return place;
}

/// Box2D cannot move a fixture on its body, so one that has moved there is made anew.
void Collider::SyncFixture()
{
    const Affine worldPlace = WorldPlace();
    const bool hasBody = owner && owner->body;
    // The frame leaves out scale, which a Box2D body cannot hold; it stays in place and goes into
    // the shape. Without a body the frame follows the collider's origin, so a plain move keeps the
    // fixture, while a turn or a new scale remakes it.
    const Affine frame = hasBody ? Affine::From(owner->node->Position(), owner->node->Rotation())
                                 : Affine::From(worldPlace.origin);
    const Affine place = frame.Inverse() * worldPlace;
    if (fixture && !IsNear(place, placeOnBody))
        DropFixture();

    if (!hasBody) {
        const b2BodyDef standsStill;
        if (!ownBody)
            ownBody = PhysicsWorld::Get().world->CreateBody(&standsStill);
        ownBody->SetTransform(ToBox2D(frame.origin), 0);
    }
    if (fixture)
        return;

    const ColliderShape shape = Shape(place);
    b2FixtureDef definition;
    definition.shape = shape.Get();
    definition.friction = friction;
    definition.restitution = bounce;
    definition.filter = FilterFor(node->Layer());
    // ColliderOf reads this back, so the fixture must not outlive the collider.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture = (hasBody ? owner->body : ownBody)->CreateFixture(&definition);
    placeOnBody = place;
}

void Collider::DropFixture()
{
    if (fixture || ownBody)
        PhysicsWorld::Get().BeforeChange();
    b2Fixture* dropped = std::exchange(fixture, nullptr);
    if (ownBody) {
        PhysicsWorld::Get().world->DestroyBody(std::exchange(ownBody, nullptr));
    } else if (dropped) {
        dropped->GetBody()->DestroyFixture(dropped);
        // Box2D works out the body's mass anew when a fixture goes, so the owner sets its own
        // again.
        owner->ApplyMass();
    }
}

void BoxCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("size", size);
    fields("bevel", bevel);
}

BoxCollider::HalfBox BoxCollider::Half(const Affine& place) const
{
    const float width = std::max(size.x * place.right.Length() / 2, kLeastExtent);
    const float height = std::max(size.y * place.up.Length() / 2, kLeastExtent);
    // Leaves at least kLeastExtent of each half side: halves of 0.5 and 0.1 with a bevel of 0.3
    // give a cut of 0.09.
    return {width, height, std::min({bevel, width - kLeastExtent, height - kLeastExtent})};
}

ColliderShape BoxCollider::Shape(const Affine& place) const
{
    const auto [width, height, cut] = Half(place);
    const float angle = place.right.y == 0 ? 0 : std::atan2(place.right.y, place.right.x);

    b2PolygonShape polygon;
    if (cut < kLeastExtent) {
        polygon.SetAsBox(width, height, ToBox2D(place.origin), angle);
        return {polygon};
    }
    const Affine toPlace = Affine::From(place.origin, angle / kRadiansPerDegree);
    b2Vec2 corners[8];
    int count = 0;
    // Two corners for each quarter: halves of 1 and 0.5 with a cut of 0.2 give (0.8, 0.5) and (1,
    // 0.3) in the first. Their order does not matter, as Set builds the hull.
    for (const Vector2 side : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{-1, -1}, Vector2{1, -1}}) {
        corners[count++] = ToBox2D(toPlace.Point(side * Vector2{width - cut, height}));
        corners[count++] = ToBox2D(toPlace.Point(side * Vector2{width, height - cut}));
    }
    polygon.Set(corners, count);
    return {polygon};
}

std::optional<Rect> BoxCollider::UprightBox(const Affine& place) const
{
    const auto [width, height, cut] = Half(place);
    // Must agree with Shape: a box is given only where that would make a plain one at angle 0, so
    // that a probe answers alike both ways.
    if (cut >= kLeastExtent || place.right.y != 0)
        return std::nullopt;
    return UprightCorners(place.origin, width, height);
}

void CircleCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields.AboveZero("radius", radius);
}

ColliderShape CircleCollider::Shape(const Affine& place) const
{
    // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 under a scale of
    // (2, 1) gives 1.
    const float scale = std::max(place.right.Length(), place.up.Length());
    return ColliderShape::Circle(place.origin, std::max(radius * scale, kLeastExtent));
}
