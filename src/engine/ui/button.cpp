/*
 * Shrinks a button while it is held and passes on its clicks. The scale is not stepped each frame
 * but worked out from the time of the last change.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"

REGISTER_COMPONENT(Button);

namespace {
constexpr double kPressSeconds = 0.04;
constexpr double kReleaseSeconds = 0.12;
} // namespace

float Button::DrawnScale() const
{
    // Halfway through a press from 1 to 0.93, progress 0.5 eases to 0.75, giving 0.9475.
    const double progress = (Time::RealNow() - changeTime) / (isHeld ? kPressSeconds : kReleaseSeconds);
    const float goal = isHeld ? pressScale : 1;
    return progress >= 1 ? goal : Lerp(scaleAtChange, goal, static_cast<float>(progress * (2 - progress)));
}

void Button::OnPointerDown(PointerEvent&)
{
    SetHeld(IsInteractable());
}

void Button::OnPointerUp(PointerEvent&)
{
    SetHeld(false);
}

void Button::OnPointerClick(PointerEvent&)
{
    // Checked again, as the button may have been locked since the press.
    if (!IsInteractable())
        return;
    (*onAnyClick)();
    onClick();
}

void Button::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields("pressScale", pressScale);
}

void Button::Disabled()
{
    isHeld = false;
    scaleAtChange = 1;
}

void Button::SetHeld(bool held)
{
    // Must come first, while the old state still stands, so that a quick release starts from the
    // scale now seen.
    scaleAtChange = DrawnScale();
    changeTime = Time::RealNow();
    isHeld = held;
}
