/*
 * Fades a line in and out by turning a growing angle, `timer`, into its alpha. A state machine
 * picks how the angle runs: Tiping wraps it round for as long as it lasts, while Stay stops after
 * two turns and holds the line at alpha 0.
 */
#include "ui/widgets/loop_display.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(LoopDisplay);

namespace {
constexpr float kPulse = 2 * kPi;
}

LoopDisplay::LoopDisplay()
{
    // Stay has no entry action and leaves `timer` alone; Tiping starts it from 0.
    fsm.AddState(Img_loseCtrState::Stay, nullptr, nullptr, {this, &LoopDisplay::UpdateStay});
    fsm.AddState(Img_loseCtrState::Tiping, [this] { timer = 0; }, nullptr,
                 {this, &LoopDisplay::UpdateTiping});
    fsm.ChangeState(Img_loseCtrState::Stay);
}

void LoopDisplay::Enable()
{
    isEnable = true;
    obj_Line->node->SetActive(true);
    fsm.ChangeState(Img_loseCtrState::Tiping);
}

void LoopDisplay::Disable(bool isForce)
{
    if (isForce)
        timer = 2 * kPulse;
    isEnable = false;
    obj_Line->node->SetActive(false);
    fsm.ChangeState(Img_loseCtrState::Stay);
}

void LoopDisplay::Describe(Fields& fields)
{
    fields("isEnable", isEnable);
    fields("speed", speed);
    fields.Child("obj_Line", obj_Line);
}

void LoopDisplay::Update()
{
    if (isEnable)
        fsm.Update();
}

void LoopDisplay::UpdateStay()
{
    if (timer >= 2 * kPulse) {
        obj_Line->alpha = 0;
        return;
    }
    timer += Time::Delta() * speed;
    ShowPulse();
}

void LoopDisplay::UpdateTiping()
{
    // At the default speed of 6, one pulse lasts about 1.05 seconds.
    timer += Time::Delta() * speed;
    if (timer > kPulse)
        timer = 0;
    ShowPulse();
}

void LoopDisplay::ShowPulse()
{
    // Alpha is 0 at angle 0, 1 at pi, and 0 again at a full turn.
    obj_Line->alpha = (1 - std::cos(timer)) / 2;
}
