#pragma once

#include "engine/core/signal.h"
#include "engine/platform/input.h"

/// What one key does when it goes down, while it is held and when it goes up.
class InputEvent {
public:
    InputEvent(KeyCode inputKey, Callback<> press, Callback<> hold = nullptr, Callback<> release = nullptr);

    KeyCode inputKey;
    /// Until a hold or release callback is mentioned.
    bool isOnlyGetKeyDown = true;

    void AddEvent(Callback<> press, Callback<> hold = nullptr, Callback<> release = nullptr);
    void RemoveEvent(const Callback<>& press, const Callback<>& hold = nullptr,
                     const Callback<>& release = nullptr);
    void ResetKeyCode(KeyCode key) { inputKey = key; }
    /// Once a frame.
    void Listen() const;

private:
    Signal<> onPress, onHold, onRelease;
};
