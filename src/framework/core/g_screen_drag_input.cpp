/*
 * Follows one finger at a time and reports it as a drag or a click. Each frame Update asks
 * ChooseTouch for a touch and hands it to Begin, Move or End according to its phase. Begin decides
 * whether the touch started in the area, and Move and End ignore it if not. LetGo drops the
 * tracking, whether after a normal end, when no touches are left, or when the component is
 * disabled.
 */
#include "framework/core/g_screen_drag_input.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/draw/camera.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/event_system.h"

REGISTER_COMPONENT(G_ScreenDragInput);

void G_ScreenDragInput::SetData(Camera* camera)
{
    uiCamera = camera;
}

void G_ScreenDragInput::SetEnable()
{
    onEnable();
    isEnable = true;
}

void G_ScreenDragInput::SetDisable()
{
    // Listeners run while isEnable and the drag flags still hold their old values.
    onDisEnable();
    isEnable = false;
    LetGo();
}

void G_ScreenDragInput::Describe(Fields& fields)
{
    fields("DragArea", DragArea);
    fields("isRaycast", isRaycast);
    fields("dragLimit_X", dragLimit_X);
    fields("dragLimit_Y", dragLimit_Y);
}

void G_ScreenDragInput::Created()
{
    if (!DragArea)
        DragArea = node->GetRect();
    if (!DragArea)
        Log::Error("本界面不是rectTransform，没有设置拖动区域！");
}

void G_ScreenDragInput::Started()
{
    Log::Warning(FloatText(Screen::Size().x));
    Log::Warning(FloatText(Screen::Size().y));
}

void G_ScreenDragInput::Update()
{
    if (!DragArea || !uiCamera || !isEnable)
        return;
    // A drag whose finger was cancelled, or lost the tracking to another, never sees its own end.
    if (Input::Touches().empty()) {
        LetGo();
        return;
    }
    const Touch& touch = ChooseTouch();
    if (touch.phase == TouchPhase::Began)
        Begin(touch);
    else if (touch.phase == TouchPhase::Moved)
        Move(touch);
    else if (touch.phase == TouchPhase::Ended)
        End(touch);
}

/// A finger that comes down takes the tracking over.
const Touch& G_ScreenDragInput::ChooseTouch()
{
    // The newest entry in the list is the fallback when no finger has just come down and the
    // tracked one is absent.
    const Touch* chosen = &Input::Touches().back();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            lastFingerID = touch.fingerId;
            return touch;
        }
        if (touch.fingerId == lastFingerID)
            chosen = &touch;
    }
    return *chosen;
}

bool G_ScreenDragInput::IsInArea(const Touch& touch) const
{
    // Without isRaycast, the test is pure geometry: the screen point goes to world space, then
    // into the area's own space, so the area may be moved, turned or scaled.
    if (!isRaycast) {
        const Vector2 world = uiCamera->ScreenToWorld(touch.position);
        return DragArea->LocalRect().Contains(DragArea->node->LocalToWorld().Inverse().Point(world));
    }
    const EventSystem* events = EventSystem::Current();
    if (!events)
        return false;
    const std::vector<Node*> hits = events->RaycastAll(Input::PointerPosition());
    // Just the front hit counts, so even a child of the area lying over it blocks the start.
    return !hits.empty() && hits.front() == DragArea->node;
}

void G_ScreenDragInput::Begin(const Touch& touch)
{
    // A repeated tap is no new start. It carries on from the first, so a quick second touch still drags.
    if (touch.tapCount != 1)
        return;
    // Kept for the whole touch: a finger that starts outside stays ignored even if it slides in.
    isStartPosInRect = IsInArea(touch);
    if (!isStartPosInRect)
        return;
    isTouch = true;
    startPos = touch.position;
    onStartDrag(touch.position);
    lastDragPos = touch.position;
}

void G_ScreenDragInput::Move(const Touch& touch)
{
    const Vector2 travel = touch.position - startPos;
    // The limits apply to each axis separately and must be exceeded: with a limit of 4, a travel
    // of 4 is still a click and 5 is a drag. Once isDraging is set, coming back near the start
    // does not stop the drag.
    const bool isPastLimit = std::abs(travel.x) > dragLimit_X || std::abs(travel.y) > dragLimit_Y;
    if (!isStartPosInRect || !(isPastLimit || isDraging))
        return;
    isDraging = true;
    onDrag(touch.delta, touch.position);
    lastDragPos = touch.position;
}

void G_ScreenDragInput::End(const Touch& touch)
{
    // After LetGo the tracked id is kNoFinger, so the end of a dropped touch raises neither a
    // click nor an end of drag.
    if (touch.fingerId != lastFingerID || !isStartPosInRect)
        return;
    (isDraging ? onEndDrag : onClick)(touch.position);
    // Comes after the signal, so listeners can still read isTouch and isDraging as they were.
    LetGo();
}

void G_ScreenDragInput::LetGo()
{
    isTouch = false;
    isDraging = false;
    lastFingerID = kNoFinger;
}
