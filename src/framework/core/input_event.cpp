/*
 * Polls one key and raises its press, hold and release signals, which AddEvent and RemoveEvent
 * fill and empty.
 */
#include "framework/core/input_event.h"

InputEvent::InputEvent(KeyCode inputKey, Callback<> press, Callback<> hold, Callback<> release)
    : inputKey(inputKey)
{
    AddEvent(std::move(press), std::move(hold), std::move(release));
}

void InputEvent::AddEvent(Callback<> press, Callback<> hold, Callback<> release)
{
    // Nothing in these methods sets the flag back, so one hold or release callback keeps the full
    // polling on for good.
    if (hold || release)
        isOnlyGetKeyDown = false;
    onPress.Add(std::move(press));
    onHold.Add(std::move(hold));
    onRelease.Add(std::move(release));
}

void InputEvent::RemoveEvent(const Callback<>& press, const Callback<>& hold, const Callback<>& release)
{
    if (hold || release)
        isOnlyGetKeyDown = false;
    onPress.Remove(press);
    onHold.Remove(hold);
    onRelease.Remove(release);
}

void InputEvent::Listen() const
{
    if (Input::WentDown(inputKey))
        onPress();
    // Keys with press callbacks alone skip the other two queries each frame.
    if (isOnlyGetKeyDown)
        return;
    if (Input::IsHeld(inputKey))
        onHold();
    if (Input::WentUp(inputKey))
        onRelease();
}
