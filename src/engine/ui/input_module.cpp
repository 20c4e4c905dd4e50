/*
 * Turns each frame's touches and wheel movement into events for scene nodes. Process drops the
 * pointers of finished touches, then takes every touch through hovering, pressing, dragging and
 * releasing, with one PointerEvent per finger kept between frames. The press, click and drag
 * targets are chosen when the finger goes down, while the hovered node follows the finger.
 * Handlers run in the middle of this, so state is mostly updated before an event is sent.
 */
#include "engine/ui/input_module.h"

#include "engine/platform/input.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"

REGISTER_COMPONENT(InputModule);

namespace {

Node* TopmostAt(Vector2 screenPoint)
{
    const std::vector<Node*> hits = GraphicRaycaster::RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

void Hover(PointerEvent& pointer, Node* entered)
{
    // Both climbs stop at the first ancestor the two nodes share. Moving from one child to its
    // sibling exits the first and enters the second, and their parent hears nothing.
    Node* left = std::exchange(pointer.hovered, entered).Get();
    for (Node* node = left; node && !(entered && entered->IsWithin(node)); node = node->Parent())
        SendEvent(node, &IPointerExitHandler::OnPointerExit, pointer);
    for (Node* node = entered; node && !(left && left->IsWithin(node)); node = node->Parent())
        SendEvent(node, &IPointerEnterHandler::OnPointerEnter, pointer);
}

void EndPress(PointerEvent& pointer)
{
    // The target is cleared before the event goes out, so a press that a drag has ended is not
    // ended again on release.
    SendEvent(std::exchange(pointer.pressTarget, nullptr).Get(), &IPointerUpHandler::OnPointerUp, pointer);
}

void EndDrag(PointerEvent& pointer)
{
    Node* target = std::exchange(pointer.dragTarget, nullptr).Get();
    // A drag that never passed the threshold had no OnBeginDrag, so it gets no OnEndDrag either.
    if (std::exchange(pointer.dragging, false))
        SendEvent(target, &IDragHandler::OnEndDrag, pointer);
}

} // namespace

const PointerEvent* InputModule::FindPointer(int fingerId) const
{
    const auto found = std::ranges::find(pointers, fingerId, &PointerEvent::fingerId);
    // Points into the vector, so do not keep it beyond the frame.
    return found == pointers.end() ? nullptr : &*found;
}

void InputModule::Process(EventSystem& system)
{
    eventSystem = &system;
    const std::vector<Touch>& touches = Input::Touches();
    // A lifted finger's pointer survives until the next frame's call. One that begins again under
    // the same id starts afresh, without the old targets.
    std::erase_if(pointers, [&](const PointerEvent& pointer) {
        const auto touch = std::ranges::find(touches, pointer.fingerId, &Touch::fingerId);
        return touch == touches.end() || touch->phase == TouchPhase::Began;
    });
    // Any handler may switch the system off.
    for (const Touch& touch : touches)
        if (system.IsLive())
            ProcessTouch(touch);
    if (system.IsLive() && Input::Wheel() != 0)
        ProcessWheel();
}

void InputModule::ProcessTouch(const Touch& touch)
{
    const auto known = std::ranges::find(pointers, touch.fingerId, &PointerEvent::fingerId);
    PointerEvent& pointer = known != pointers.end() ? *known : pointers.emplace_back();
    pointer.fingerId = touch.fingerId;
    pointer.position = touch.position;
    pointer.delta = touch.delta;
    // The position and delta are already refreshed, but a resting finger causes no hover change,
    // even if something moves beneath it.
    if (touch.phase == TouchPhase::Stationary)
        return;

    Hover(pointer, TopmostAt(touch.position));
    if (touch.phase == TouchPhase::Began) {
        Press(pointer);
        return;
    }
    ProcessDrag(pointer);
    // Cleared before Release, so a cancelled touch can still end its press and drag but does not
    // click.
    pointer.eligibleForClick &= touch.phase != TouchPhase::Canceled;
    if (touch.IsOver())
        Release(pointer);
}

void InputModule::ProcessWheel()
{
    PointerEvent wheel{.position = Input::PointerPosition(), .scroll = Input::Wheel()};
    // The wheel uses a temporary event, so it leaves no trace in the fingers' pointers.
    SendEvent(FindHandler<IScrollHandler>(TopmostAt(wheel.position)), &IScrollHandler::OnScroll, wheel);
}

void InputModule::Press(PointerEvent& pointer)
{
    Node* hit = pointer.hovered.Get();
    pointer.pressPosition = pointer.position;
    pointer.rawPress = hit;
    // The targets are looked up separately and may be different nodes, for example when one takes
    // the press and another the drag.
    pointer.pressTarget = FindHandler<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
    pointer.clickTarget = FindHandler<IPointerClickHandler>(hit);
    pointer.dragTarget = FindHandler<IDragHandler>(hit);
    pointer.eligibleForClick = true;

    // Selection changes before the press is sent. A touch that finds no ISelectHandler clears it,
    // which ends the edit of a selected input field.
    eventSystem->SetSelected(FindHandler<ISelectHandler>(hit));
    SendEvent(pointer.pressTarget.Get(), &IPointerDownHandler::OnPointerDown, pointer);
    SendEvent(pointer.dragTarget.Get(), &IDragHandler::OnPotentialDrag, pointer);
}

void InputModule::ProcessDrag(PointerEvent& pointer)
{
    if (!pointer.IsMoving() || !pointer.dragTarget)
        return;
    if (!pointer.dragging) {
        if (!ShouldStartDrag(pointer))
            return;
        pointer.dragging = true;
        SendEvent(pointer.dragTarget.Get(), &IDragHandler::OnBeginDrag, pointer);
    }
    // When one node holds both the press and the drag, it keeps its press and may still be clicked
    // after dragging.
    if (pointer.pressTarget.Get() != pointer.dragTarget.Get()) {
        pointer.eligibleForClick = false;
        pointer.rawPress = nullptr;
        EndPress(pointer);
    }
    SendEvent(pointer.dragTarget.Get(), &IDragHandler::OnDrag, pointer);
}

bool InputModule::ShouldStartDrag(const PointerEvent& pointer) const
{
    // Measured from where the press began, so slow movement adds up. With a threshold of 10, an
    // offset of (6, 8) just starts the drag, as 100 >= 100.
    const float threshold = eventSystem->pixelDragThreshold;
    return !pointer.useDragThreshold ||
           (pointer.position - pointer.pressPosition).SquaredLength() >= threshold * threshold;
}

void InputModule::Release(PointerEvent& pointer)
{
    // The order is up, click, end of drag, exit. The click needs the finger to be over something
    // that leads to the same click handler as at the press.
    EndPress(pointer);
    if (pointer.eligibleForClick &&
        pointer.clickTarget == FindHandler<IPointerClickHandler>(pointer.hovered.Get()))
        SendEvent(pointer.clickTarget.Get(), &IPointerClickHandler::OnPointerClick, pointer);
    EndDrag(pointer);

    // What the finger was lifted from stays known for the rest of the frame.
    const Ref<Node> last = pointer.hovered;
    Hover(pointer, nullptr);
    pointer.hovered = last;
}

// Ends the press and the drag with their events, but sends no click and leaves the hovered node as
// it is.
void InputModule::Abandon(PointerEvent& pointer)
{
    pointer.eligibleForClick = false;
    EndPress(pointer);
    EndDrag(pointer);
}
