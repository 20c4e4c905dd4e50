#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/send_event.h"

class EventSystem;
struct Touch;

/// Follows each finger and sends its events. It sits beside the EventSystem.
class InputModule : public Component {
public:
    /// Null unless that finger is down, or was lifted in this frame.
    const PointerEvent* FindPointer(int fingerId) const;

protected:
    /// Once a frame for each finger that is down. A drag of another object takes the press away from the
    /// pressed one, which is told that the finger went up.
    virtual void ProcessDrag(PointerEvent& pointer);
    /// Whether the finger has left the event system's drag threshold, or does not use it.
    bool ShouldStartDrag(const PointerEvent& pointer) const;

private:
    friend class EventSystem;

    void Process(EventSystem& system);
    void ProcessTouch(const Touch& touch);
    void ProcessWheel();
    void Press(PointerEvent& pointer);
    void Release(PointerEvent& pointer);
    void Abandon(PointerEvent& pointer);

    Ref<EventSystem> eventSystem;
    std::vector<PointerEvent> pointers;
};
