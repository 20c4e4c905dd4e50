#include "ui/widgets/g_cooldown_button.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(GCooldownButton);

void GCooldownButton::OnPointerDown(PointerEvent& event)
{
    Button::OnPointerDown(event);
    if (isAni && IsInteractable())
        animation.Press(this, trans_Ani(), aniScaleValue);
}

void GCooldownButton::OnPointerUp(PointerEvent& event)
{
    Button::OnPointerUp(event);
    if (isAni && IsInteractable())
        animation.Release(this, trans_Ani(), aniScaleValue);
    else
        animation.Cancel();
}

void GCooldownButton::OnPointerClick(PointerEvent& event)
{
    if (stopwatch.isRun || !IsInteractable())
        return;
    stopwatch.Restart();
    Log::Warning("成功");
    Button::OnPointerClick(event);
}

void GCooldownButton::Describe(Fields& fields)
{
    Button::Describe(fields);
    fields("isAni", isAni);
    fields("_trans_Ani", _trans_Ani);
    fields("aniScaleValue", aniScaleValue);
    fields("cooldown", cooldown);
}

void GCooldownButton::Created()
{
    Button::Created();
    stopwatch.time = cooldown;
    stopwatch.Restart();
}

void GCooldownButton::Disabled()
{
    Button::Disabled();
    animation.Cancel();
}
