#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer_events.h"

/// Hands the pointer events of its node to callbacks, so that they need no component class of their own.
class UIEventListener final : public Component,
                              public IPointerClickHandler,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IDragHandler {
public:
    Callback<Node&, PointerEvent&> onClick, onBeginDrag, onEndDrag, onDrag;
    /// The flag is true for going down, and for entering.
    Callback<Node&, bool, PointerEvent&> onPress, onHover;

    /// Added when missing.
    static UIEventListener* Get(Node* object);

    void OnPointerClick(PointerEvent& event) override { onClick(*node, event); }
    void OnPointerDown(PointerEvent& event) override { onPress(*node, true, event); }
    void OnPointerUp(PointerEvent& event) override { onPress(*node, false, event); }
    void OnPointerEnter(PointerEvent& event) override { onHover(*node, true, event); }
    void OnPointerExit(PointerEvent& event) override { onHover(*node, false, event); }
    void OnBeginDrag(PointerEvent& event) override { onBeginDrag(*node, event); }
    void OnDrag(PointerEvent& event) override { onDrag(*node, event); }
    void OnEndDrag(PointerEvent& event) override { onEndDrag(*node, event); }
};
