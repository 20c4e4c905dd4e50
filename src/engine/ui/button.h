#pragma once

#include "engine/core/engine_local.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"

class Button : public Control,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    /// Raised by every button that takes a click, before its own onClick.
    static inline EngineLocal<Signal<>> onAnyClick;

    Signal<> onClick;
    /// How small it is drawn while held. Its node's scale, and so the area that takes touches, stays as it
    /// is.
    float pressScale = 0.93f;

    float DrawnScale() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void Disabled() override;

private:
    void SetHeld(bool held);

    bool isHeld = false;
    float scaleAtChange = 1;
    double changeTime = 0;
};
