#pragma once

#include "engine/core/cached_cast.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>

class RectTransform;

/// An object of the scene: a named place in a tree that carries components. The scene owns every node.
class Node final : public Object {
public:
    /// A new, active and empty node at its parent's origin and on its parent's layer.
    static Node* Create(std::string name, Node* parent = nullptr);

    // Tree

    Node* Parent() const { return parent; }
    const SideBySideList<Node*>& Children() const { return children; }
    /// Null makes it a root. It becomes the last child.
    void SetParent(Node* newParent, bool keepWorldPlace = true);
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }
    /// True also for the node itself.
    bool IsWithin(const Node* ancestor) const;
    Node* FindChild(std::string_view childName) const;
    /// A direct child of that name, else the first found below each child in turn.
    Node* FindDescendant(std::string_view descendantName) const;

    /// Calls `visit` on the node and then on everything below it. `visit` must not reshape the tree.
    template<class F>
    void ForEachInTree(F&& visit)
    {
        visit(*this);
        for (Node* child : children)
            child->ForEachInTree(visit);
    }

    // State

    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);
    /// Rises whenever it stops being active in the hierarchy, so it tells one use of a pooled node from the
    /// next.
    uint32_t Deactivations() const { return deactivations; }
    int Layer() const { return layer; }
    /// A number outside the 32 layers is ignored.
    void SetLayer(int newLayer);

    // Place. Angles are degrees, counter-clockwise.

    Vector2 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vector2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vector2 scale);

    const Affine& LocalToWorld() const
    {
        // Nothing above it has moved since it was last worked out or found good.
        if (!isPlaceStale && checkedAt >= lastMoveAbove[std::min<int>(depth, kDepths - 1)])
            return localToWorld;
        return WorkOutPlace();
    }
    Vector2 Position() const { return LocalToWorld().origin; }
    float Rotation() const;
    Vector2 Scale() const;
    Vector2 Right() const { return Vector2::FromAngle(Rotation()); }
    void SetPosition(Vector2 position);
    void SetRotation(float degrees);
    /// A zero direction points along the x axis.
    void SetRight(Vector2 direction) { SetRotation(direction.Angle()); }
    /// Rises with every move anywhere: a place read while it stands still is still good.
    static uint64_t MovesSoFar();

    /// How far from its position the node is drawn. Physics sets it to smooth the motion between steps;
    /// a node without a lag of its own takes its parent's.
    Vector2 DrawLag() const;

    /// Null unless it is an interface object.
    RectTransform* GetRect() const { return rect; }

    // Components. `T` may also be an interface.

    const SideBySideList<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active node, the component's Created and Enabled run before this returns.
    template<class T>
    T* Add()
    {
        return static_cast<T*>(Add(std::make_unique<T>()));
    }

    Component* Add(std::unique_ptr<Component> component);

    template<class T>
    T* Get() const
    {
        for (const auto& component : components)
            if (T* match = CachedCast<T>(*component))
                return match;
        return nullptr;
    }

    template<class T>
    T* GetOrAdd()
    {
        T* found = Get<T>();
        return found ? found : Add<T>();
    }

    /// On this node or the nearest one above it.
    template<class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this node and below it, in tree order. Inactive descendants count only when asked for.
    template<class T>
    std::vector<T*> GetAllInTree(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInTree(found, includeInactive);
        return found;
    }

    template<class T>
    void CollectInTree(std::vector<T*>& found, bool includeInactive) const
    {
        for (const auto& component : components)
            if (T* match = CachedCast<T>(*component))
                found.push_back(match);
        for (const Node* child : children)
            if (includeInactive || child->isActive)
                child->CollectInTree(found, includeInactive);
    }

    template<class T>
    T* GetInTree(bool includeInactive = false) const
    {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i)
            if (includeInactive || children[i]->isActive)
                found = children[i]->GetInTree<T>(includeInactive);
        return found;
    }

private:
    friend class Component;
    friend class RectTransform;
    friend class Scene;

    /// Depths below this one share its entry.
    static constexpr int kDepths = 8;
    /// At each depth, the count of moves when a node above it last moved. A node is carried only by those
    /// above it, so a place found good since then needs no second look, whatever moved beside or below it.
    static inline std::array<uint64_t, kDepths> lastMoveAbove{};

    const Affine& WorkOutPlace() const;
    SideBySideList<Node*>& Siblings() const;
    void Attach(Node* newParent);
    void Detach();
    void SetDepth(int newDepth);
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void MarkMoved();
    void TellMoved();
    /// For a component here that starts or stops listening.
    void Hear(bool heard);
    void CountBelow(int change);
    void Notify(void (Component::*callback)());

    // What is read of a crowd's nodes in every step comes first and side by side, so that reading a place,
    // a component or a move's listeners reaches into as few cache lines as it can.
    Node* parent = nullptr;
    /// When its place was last worked out or found good, counted in moves anywhere.
    mutable uint64_t checkedAt = 0;
    mutable Affine localToWorld;
    /// Rises each time its world place is worked out again, so that a child knows when its own is out of
    /// date.
    mutable uint32_t placeVersion = 0;
    /// The parent's version that its world place was worked out from.
    mutable uint32_t parentVersion = 0;
    Vector2 localPosition;
    Vector2 localScale{1, 1};
    float localRotation = 0;
    /// Its own place on its parent changed, or it has another parent.
    mutable bool isPlaceStale = true;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    /// The root of a template, or of a copy still being made: outside the scene, so never active in it.
    bool isOffstage = false;
    // Live components that hear moves, here and below.
    uint16_t listenersHere = 0;
    /// How many nodes lie above it.
    uint16_t depth = 0;
    int listenersBelow = 0;
    SideBySideList<std::unique_ptr<Component>> components;
    RectTransform* rect = nullptr;
    SideBySideList<Node*> children;

    size_t sceneIndex = 0;
    uint32_t deactivations = 0;
    int layer = 0;

public:
    // Behind the place, which they would push apart.
    std::string name;
    std::string tag;
    /// How far from its position the node is drawn; see DrawLag.
    std::optional<Vector2> ownDrawLag;
};
