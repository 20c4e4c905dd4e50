#pragma once

#include "ui/windows/ui_event_listener.h"

/// Shrinks its node while a finger is on it.
class BtnDownUpAnim final : public Component {
public:
    float scale = 0.9f;

    void Describe(Fields& fields) override;

private:
    void Created() override;
    void OnPress(Node&, bool isDown, PointerEvent&);

    Ref<UIEventListener> uIEvent;
    Vector2 InitScale;
};
