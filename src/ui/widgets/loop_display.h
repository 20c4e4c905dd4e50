#pragma once

#include "engine/ui/canvas_group.h"
#include "framework/core/lite_fsm.h"

/// A line that pulses. One that its template enables pulses twice; Enable keeps it going.
class LoopDisplay final : public Component {
public:
    enum class Img_loseCtrState { Stay, Tiping };

    bool isEnable = false;
    /// Radians a second.
    float speed = 6;
    Ref<CanvasGroup> obj_Line;

    LoopDisplay();

    void Enable();
    void Disable(bool isForce);
    void Describe(Fields& fields) override;

private:
    void Update() override;
    void UpdateStay();
    void UpdateTiping();
    void ShowPulse();

    /// Radians.
    float timer = 0;
    LiteFSM<Img_loseCtrState> fsm;
};
