/*
 * Keeps the node tree and what follows from it: which nodes are active, where they stand in the
 * world and which branches hold move listeners. Activation goes through RefreshActive, which
 * updates the whole subtree before it calls Sync on the components. Places are worked out lazily:
 * the setters mark their node through MarkMoved, and WorkOutPlace rebuilds the matrix on reading
 * if the node or its parent has changed since.
 */
#include "engine/scene/node.h"

#include "engine/core/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// Shared by nested activations, each of which works on its own stretch at the end, so that switching a
/// pooled object allocates nothing.
std::vector<Component*> activationStack;

/// Rises with every move anywhere.
uint64_t lastMove = 1;

} // namespace

Node* Node::Create(std::string name, Node* parent)
{
    Node* node = Scene::Get().CreateOffstage(std::move(name));
    // Written directly, since the new node has no components to notify yet.
    node->layer = parent ? parent->layer : Layers::kDefault;
    node->SetParent(parent, false);
    return node;
}

SideBySideList<Node*>& Node::Siblings() const
{
    return parent ? parent->children : Scene::Get().roots;
}

void Node::Attach(Node* newParent)
{
    // Set first, because Siblings picks the list by the current parent.
    parent = newParent;
    isOffstage = false;
    SetDepth(parent ? parent->depth + 1 : 0);
    Siblings().push_back(this);
    if (parent) {
        parent->CountBelow(listenersHere + listenersBelow);
        parent->Notify(&Component::ChildrenChanged);
    }
}

void Node::Detach()
{
    // An offstage node is in no sibling list.
    if (!isOffstage)
        std::erase(Siblings(), this);
    if (parent) {
        parent->CountBelow(-listenersHere - listenersBelow);
        parent->Notify(&Component::ChildrenChanged);
    }
    parent = nullptr;
    isOffstage = true;
}

void Node::SetParent(Node* newParent, bool keepWorldPlace)
{
    // An offstage root has a null parent too, yet must get past this check to join the scene's
    // roots.
    if (newParent == parent && !isOffstage)
        return;
    if (newParent && newParent->IsWithin(this))
        throw std::logic_error(name + " cannot become its own descendant");

    // Read before Detach, while the old parent still counts towards them.
    const Vector2 position = Position();
    const float rotation = Rotation();
    const Vector2 scale = Scale();
    Detach();
    Attach(newParent);
    MarkMoved();
    if (rect)
        rect->Refresh();
    if (keepWorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector2 outer = parent ? parent->Scale() : Vector2{1, 1};
        // A world scale of 2 under an outer scale of 4 becomes 0.5; if either outer axis is 0, the
        // local scale stays as it was.
        if (outer.x != 0 && outer.y != 0)
            SetLocalScale({scale.x / outer.x, scale.y / outer.y});
    }
    const bool wasActive = isActiveInHierarchy;
    RefreshActive();
    // Reparented is for a tree that stays active throughout; one that changed state has just had
    // Sync called on its components instead.
    if (wasActive && isActiveInHierarchy)
        ForEachInTree([](Node& node) { node.Notify(&Component::Reparented); });
}

int Node::SiblingIndex() const
{
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index)
{
    if (isOffstage)
        return;
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the erase: among 3 siblings, index 9 becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (parent)
        parent->Notify(&Component::ChildrenChanged);
}

bool Node::IsWithin(const Node* ancestor) const
{
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

Node* Node::FindChild(std::string_view childName) const
{
    const auto found = std::ranges::find(children, childName, &Node::name);
    return found == children.end() ? nullptr : *found;
}

Node* Node::FindDescendant(std::string_view descendantName) const
{
    // Direct children are tried first, then each child's subtree in order; the node itself is not
    // a candidate.
    Node* found = FindChild(descendantName);
    for (size_t i = 0; !found && i < children.size(); ++i)
        found = children[i]->FindDescendant(descendantName);
    return found;
}

void Node::SetDepth(int newDepth)
{
    // Depths below follow from this one, so an unchanged depth ends the walk.
    if (newDepth == depth)
        return;
    depth = static_cast<uint16_t>(newDepth);
    for (Node* child : children)
        child->SetDepth(newDepth + 1);
}

void Node::SetActive(bool active)
{
    if (active == isActive)
        return;
    isActive = active;
    if (parent)
        parent->Notify(&Component::ChildrenChanged);
    RefreshActive();
}

/// The whole tree changes state before any callback runs, so that callbacks see a consistent scene.
void Node::RefreshActive()
{
    // Positions are kept as indexes, because a callback may activate other nodes and make the
    // vector grow. Such a nested call trims only its own stretch, so this one stays intact until
    // the resize below.
    const size_t first = activationStack.size();
    PropagateActive(activationStack);
    const size_t end = activationStack.size();
    for (size_t i = first; i < end; ++i)
        activationStack[i]->Sync();
    activationStack.resize(first);
}

void Node::PropagateActive(std::vector<Component*>& affected)
{
    const bool active = isActive && !isOffstage && (!parent || parent->isActiveInHierarchy);
    // If this node's state stays the same, nothing below it can change through it, so the walk
    // stops here.
    if (active == isActiveInHierarchy)
        return;
    isActiveInHierarchy = active;
    deactivations += !active;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (Node* child : children)
        child->PropagateActive(affected);
}

void Node::SetLayer(int newLayer)
{
    if (newLayer == layer || newLayer < 0 || newLayer >= Layers::kCount)
        return;
    layer = newLayer;
    Notify(&Component::LayerChanged);
}

void Node::Notify(void (Component::*callback)())
{
    // The size is read again each round, so a callback may add a component to this node.
    for (size_t i = 0; i < components.size(); ++i)
        if (Component* component = components[i].get(); component->isLive)
            Guarded([&] { (component->*callback)(); });
}

/// Only the node itself is marked: the nodes below see their parent's version change when their place is
/// read.
void Node::MarkMoved()
{
    isPlaceStale = true;
    ++lastMove;
    // A move at depth 2 stamps the slots from 3 on; depths beyond the table share its last slot.
    std::fill(lastMoveAbove.begin() + std::min(depth + 1, kDepths - 1), lastMoveAbove.end(), lastMove);
    TellMoved();
}

/// Goes only where something listens.
void Node::TellMoved()
{
    if (listenersHere + listenersBelow == 0)
        return;
    if (listenersBelow > 0)
        for (Node* child : children)
            child->TellMoved();
    if (listenersHere > 0)
        for (size_t i = 0; i < components.size(); ++i)
            if (Component* component = components[i].get(); component->isHeard)
                Guarded([&] { component->Moved(); });
}

void Node::Hear(bool heard)
{
    const int change = heard ? 1 : -1;
    // The node counts its own listeners here and its ancestors count them in listenersBelow, which
    // lets TellMoved skip quiet branches.
    listenersHere = static_cast<uint16_t>(listenersHere + change);
    if (parent)
        parent->CountBelow(change);
}

void Node::CountBelow(int change)
{
    for (Node* node = this; node; node = node->parent)
        node->listenersBelow += change;
}

void Node::SetLocalPosition(Vector2 position)
{
    if (position == localPosition)
        return;
    localPosition = position;
    // Runs before MarkMoved, which calls the Moved callbacks.
    if (rect)
        rect->FollowNode();
    MarkMoved();
}

void Node::SetLocalRotation(float degrees)
{
    // Beyond a full turn the remainder is kept with its sign: 725 becomes 5 and -400 becomes -40,
    // while 360 stays.
    if (degrees == localRotation)
        return;
    // Wheels and blades turn for hours; a growing angle would lose its precision.
    localRotation = std::abs(degrees) > 360 ? std::fmod(degrees, 360.f) : degrees;
    MarkMoved();
}

void Node::SetLocalScale(Vector2 scale)
{
    if (scale == localScale)
        return;
    localScale = scale;
    MarkMoved();
}

uint64_t Node::MovesSoFar()
{
    return lastMove;
}

const Affine& Node::WorkOutPlace() const
{
    checkedAt = lastMove;
    // Asking the parent first brings its placeVersion up to date for the comparison below.
    const Affine* outer = parent ? &parent->LocalToWorld() : nullptr;
    if (isPlaceStale || (parent && parent->placeVersion != parentVersion)) {
        const Affine local = Affine::From(localPosition, localRotation, localScale);
        localToWorld = outer ? *outer * local : local;
        parentVersion = parent ? parent->placeVersion : 0;
        // Makes the children's stored parentVersion differ, so they rebuild when next read.
        ++placeVersion;
        isPlaceStale = false;
    }
    return localToWorld;
}

float Node::Rotation() const
{
    return parent ? parent->Rotation() + localRotation : localRotation;
}

Vector2 Node::Scale() const
{
    return parent ? parent->Scale() * localScale : localScale;
}

void Node::SetPosition(Vector2 position)
{
    // Converted into the parent's space; without a parent, world and local positions are the same.
    SetLocalPosition(parent ? parent->LocalToWorld().Inverse().Point(position) : position);
}

void Node::SetRotation(float degrees)
{
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

Vector2 Node::DrawLag() const
{
    // The nearest lag on the way up decides; lags are not added together.
    if (ownDrawLag)
        return *ownDrawLag;
    return parent ? parent->DrawLag() : Vector2{};
}

Component* Node::Add(std::unique_ptr<Component> component)
{
    Component* added = components.emplace_back(std::move(component)).get();
    // Must precede Sync, which reads node. On an active node, Created runs before Add returns, and
    // so does Enabled if the component is switched on.
    added->node = this;
    if (auto* addedRect = dynamic_cast<RectTransform*>(added)) {
        rect = addedRect;
        rect->FollowNode();
        rect->Refresh();
    }
    added->Sync();
    return added;
}
