/*
 * Ties a press to one finger, scales the node while that finger holds, and lets a click through
 * once per release. A press sets `m_isTouch`, the release clears it and arms the click, and the
 * click uses the arming up before it may hand the button to Kq_BtnControl for a rest.
 */
#include "ui/widgets/kq_btn_scale.h"

#include "engine/scene/fields.h"
#include "ui/widgets/kq_btn_control.h"

REGISTER_COMPONENT(Kq_BtnScale);

void Kq_BtnScale::Describe(Fields& fields)
{
    Button::Describe(fields);
    fields("m_clickScale", clickScale);
    fields("m_clickTweenTime", clickTweenTime);
    fields("m_tweenerEnable", tweenerEnable);
    fields("m_clickInterval", clickInterval);
    fields("m_clickIntervalEnable", clickIntervalEnable);
}

void Kq_BtnScale::OnPointerDown(PointerEvent& event)
{
    if (!IsInteractable() || m_isTouch)
        return;
    Button::OnPointerDown(event);
    m_pointerId = event.fingerId;
    SetPressed(true);
    m_isCanTriggerClickEvent = false;
}

void Kq_BtnScale::OnPointerUp(PointerEvent& event)
{
    if (!m_isTouch || event.fingerId != m_pointerId)
        return;
    Button::OnPointerUp(event);
    SetPressed(false);
    // A button switched off during the hold still grows back, but its release earns no click.
    m_isCanTriggerClickEvent = IsInteractable();
}

void Kq_BtnScale::OnPointerClick(PointerEvent& event)
{
    if (!IsInteractable() || !std::exchange(m_isCanTriggerClickEvent, false))
        return;
    Button::OnPointerClick(event);
    if (clickIntervalEnable)
        Kq_BtnControl::Instance().AddClickInterval(this, clickInterval);
}

/// A hidden button is not told when the finger lifts.
void Kq_BtnScale::Disabled()
{
    Button::Disabled();
    if (m_isTouch)
        SetPressed(false);
}

void Kq_BtnScale::SetPressed(bool isPressed)
{
    m_isTouch = isPressed;
    if (!tweenerEnable)
        return;
    // The target comes from `m_originScale`, not the current scale, so quick presses cannot add
    // up.
    scaling.Kill();
    scaling = Tween::Scale(node, m_originScale * (isPressed ? clickScale : 1), clickTweenTime);
}
