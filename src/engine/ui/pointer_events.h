#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

/// One finger, from the frame it comes down to the frame it is lifted. Positions are screen pixels.
struct PointerEvent {
    int fingerId = 0;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// Wheel notches; positive is away from the player.
    float scroll = 0;

    /// The topmost object under the finger now, and the one that was when it came down.
    Ref<Node> hovered, rawPress;
    /// The nearest objects, from `rawPress` upwards, that handle presses, clicks and drags.
    Ref<Node> pressTarget, clickTarget, dragTarget;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;

    bool IsMoving() const { return delta != Vector2{}; }
};

// A component takes part by implementing some of these. An event goes to the nearest object, from the one hit
// upwards, that has a live handler for it, and there to every such handler.

struct IPointerDownHandler {
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the finger is lifted.
struct IPointerUpHandler {
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

struct IPointerClickHandler {
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Entering and leaving go to the object hit and to all above it.
struct IPointerEnterHandler {
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct IDragHandler {
    /// A finger came down that may go on to drag it.
    virtual void OnPotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};

struct IScrollHandler {
    virtual void OnScroll(PointerEvent& event) = 0;
};

/// An object is selected by a press on it, until a press on something else.
struct ISelectHandler {
    virtual void OnSelect() = 0;
    virtual void OnDeselect() {}
};
