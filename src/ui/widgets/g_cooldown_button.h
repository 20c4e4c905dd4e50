#pragma once

#include "engine/ui/button.h"
#include "framework/core/timer_stopwatch.h"
#include "ui/widgets/press_animation.h"

/// Drops clicks for a while after it is made, and after each click that it accepts.
class GCooldownButton : public Button {
public:
    bool isAni = true;
    float aniScaleValue = 0.9f;
    float cooldown = 1;

    /// It has a press animation of its own.
    GCooldownButton() { pressScale = 1; }

    Node* trans_Ani() const { return _trans_Ani ? _trans_Ani.Get() : node; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void Created() override;
    void Disabled() override;
    void Update() override { stopwatch.Update(); }

    Ref<Node> _trans_Ani;
    Timer_Stopwatch stopwatch;
    PressAnimation animation;
};
