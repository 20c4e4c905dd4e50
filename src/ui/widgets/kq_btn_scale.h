#pragma once

#include "engine/tweens/tween.h"
#include "engine/ui/button.h"

/// A button whose node shrinks while it is held, and that can rest for a while after each click.
class Kq_BtnScale final : public Button {
public:
    float clickScale = 0.9f;
    float clickTweenTime = 0.2f;
    bool tweenerEnable = true;
    float clickInterval = 0.2f;
    bool clickIntervalEnable = false;

    Kq_BtnScale() { pressScale = 1; }

    bool isTouch() const { return m_isTouch; }
    void Show() { node->SetActive(true); }
    void Hide() { node->SetActive(false); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void Created() override { m_originScale = node->LocalScale(); }
    void Disabled() override;
    void SetPressed(bool isPressed);

    int m_pointerId = 0;
    bool m_isTouch = false;
    /// A release has come since the last press.
    bool m_isCanTriggerClickEvent = false;
    Vector2 m_originScale{1, 1};
    Tween scaling;
};
