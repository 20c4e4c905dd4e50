#pragma once

#include "engine/core/object.h"

#include <array>

class Collider;
class Fields;
class Node;

/// A piece of behaviour on a Node. It is *live* while it is enabled and its node is active in the hierarchy.
class Component : public Object {
public:
    /// The object it sits on; set before any callback runs.
    Node* node = nullptr;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return isLive; }

    /// Lists the fields that a template may set and that a copy takes over. Overrides call their base's.
    virtual void Describe(Fields&) {}

protected:
    /// Once, when its node is first active in the hierarchy. Fields are set by then.
    virtual void Created() {}
    /// Each time it becomes live.
    virtual void Enabled() {}
    /// Once, before its first update.
    virtual void Started() {}
    virtual void Disabled() {}
    /// At the end of the frame in which it was destroyed, if it was ever created.
    virtual void Destroyed() {}

    // While live: its node moved in the world, was given another parent or layer, or changed its rectangle.
    // Moved comes with each move, and only to a component that `hearsMoves`: a crowd's nodes move in every
    // step, and hardly anything listens.
    virtual void Moved() {}
    virtual void Reparented() {}
    virtual void LayerChanged() {}
    virtual void Resized() {}
    /// Read as it goes live, after Enabled, so set it by then. A move costs a walk through the nodes that
    /// lead to such components.
    bool hearsMoves = false;
    /// While it rests, its Update is left out, and it keeps its turn among the others for when it wakes. For
    /// a component whose Update would do nothing for a while: in a crowd, every call reaches into memory.
    void SetResting(bool resting);
    /// While live: a child came, went, changed places with another, was switched on or off, or was resized.
    virtual void ChildrenChanged() {}

    // After each physics step, for a trigger on the same node.
    virtual void TriggerEntered(Collider&) {}
    virtual void TriggerExited(Collider&) {}
    /// In place of those three, for a checked trigger: once after each step, in turn with the other
    /// reports; `Collider::ForEachHeld` tells what it holds.
    virtual void TriggerChecked() {}

private:
    friend class Node;
    friend class RectTransform;
    friend class Scene;
    friend class PhysicsWorld;

    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

    // Override these like the ones above. The defaults take the component off their list, so that the
    // many components without an update cost nothing; they are private so that no override calls them.
    virtual void FixedUpdate() { Ignore(kFixedUpdate); }
    virtual void Update() { Ignore(kUpdate); }
    virtual void LateUpdate() { Ignore(kLateUpdate); }

    void Ignore(Phase phase);
    /// Runs whichever callbacks bring it in line with its own switch and its node's.
    void Sync();

    static constexpr int kUnlisted = -1;
    static constexpr int kIgnored = -2;

    std::array<int, kPhaseCount> listIndex{kUnlisted, kUnlisted, kUnlisted};
    bool isEnabled = true;
    bool isLive = false;
    /// Counted among its node's listeners: live, and hearing moves.
    bool isHeard = false;
    bool isCreated = false;
    bool isStarted = false;
    bool isResting = false;
};
