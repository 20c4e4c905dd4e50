/*
 * Turns pointer events into selection within a group. A click on the button that the group
 * remembers raises onRepeatedSelected; otherwise it goes through TakeOverGroup, which lets the
 * previous button exit and records the new one, and then raises onSelected. The group's `last`
 * decides whether a click is a repeat, while isSelected and the two looks follow from SetSelected
 * and SetExit.
 */
#include "ui/widgets/g_radio_button.h"

#include "engine/scene/fields.h"
#include "ui/widgets/optional_part.h"

REGISTER_COMPONENT(GRadioButtonLoader);
REGISTER_COMPONENT(GRadioButton);

namespace {

void Listen(Signal<>& signal, Callback<> action, bool replace)
{
    // Replacing drops every listener of the signal, not just the one added last.
    if (replace)
        signal.Clear();
    signal.Add(std::move(action));
}

} // namespace

// Add listeners after this has run, since it clears all three signals.
void GRadioButton::Init()
{
    RemoveAllAction();
    ShowLook(false);
}

void GRadioButton::RemoveAllAction()
{
    onSelected.Clear();
    onExit.Clear();
    onRepeatedSelected.Clear();
}

void GRadioButton::AddListener_OnSelected(Callback<> action, bool isRemoveLastAction)
{
    Listen(onSelected, std::move(action), isRemoveLastAction);
}

void GRadioButton::AddListener_OnExit(Callback<> action, bool isRemoveLastAction)
{
    Listen(onExit, std::move(action), isRemoveLastAction);
}

void GRadioButton::AddListener_OnRepeatedSelected(Callback<> action, bool isRemoveLastAction)
{
    Listen(onRepeatedSelected, std::move(action), isRemoveLastAction);
}

void GRadioButton::Click()
{
    if (IsLastOfGroup())
        onRepeatedSelected();
    else
        Click_Force();
}

// Silences this button's onSelected only: the previous button of the group still raises onExit.
void GRadioButton::Click_NoOnSelectedAction()
{
    if (IsLastOfGroup())
        return;
    TakeOverGroup();
    SetSelected();
}

// On the button that is already selected, TakeOverGroup finds the button itself as the previous
// one, so it raises onExit and then onSelected. Listeners of onSelected run before isSelected and
// the look change.
void GRadioButton::Click_Force()
{
    TakeOverGroup();
    onSelected();
    SetSelected();
}

void GRadioButton::SetSelected()
{
    ShowLook(true);
    isSelected = true;
}

void GRadioButton::SetExit()
{
    ShowLook(false);
    isSelected = false;
}

// Raises no onExit, and clears the group's memory whichever button it held, so the next click on
// this one counts as a first selection.
void GRadioButton::ReFresh()
{
    SetExit();
    SetActiveIfPresent(grayMask.Get(), false);
    if (gRadioButtonLoader)
        gRadioButtonLoader->Refresh();
}

void GRadioButton::OnPointerEnter(PointerEvent&)
{
    if (interactable)
        SetActiveIfPresent(grayMask.Get(), true);
}

void GRadioButton::OnPointerExit(PointerEvent&)
{
    if (interactable)
        SetActiveIfPresent(grayMask.Get(), false);
}

void GRadioButton::OnPointerDown(PointerEvent&)
{
    if (interactable && isAni)
        animation.Press(this, trans_Ani(), aniScaleValue);
}

void GRadioButton::OnPointerClick(PointerEvent&)
{
    if (interactable)
        Click();
}

void GRadioButton::OnPointerUp(PointerEvent&)
{
    // If interactable or isAni is turned off between press and release, the animation is cancelled
    // instead of released.
    if (interactable && isAni)
        animation.Release(this, trans_Ani(), aniScaleValue);
    else
        animation.Cancel();
}

void GRadioButton::Describe(Fields& fields)
{
    fields("gRadioButtonLoader", gRadioButtonLoader);
    fields.OptionalChild("clickTrans", clickTrans);
    fields.OptionalChild("disTrans", disTrans);
    fields.OptionalChild("grayMask", grayMask);
    fields("interactable", interactable);
    fields("isAni", isAni);
    fields("isAwakeInit", isAwakeInit);
    fields("isCustomTrans_Ani", isCustomTrans_Ani);
    fields("_trans_Ani", _trans_Ani);
    fields("aniScaleValue", aniScaleValue);
}

void GRadioButton::Created()
{
    if (isAwakeInit)
        Init();
}

void GRadioButton::TakeOverGroup()
{
    if (!gRadioButtonLoader)
        return;
    // The exit listeners run while `last` still names the previous button.
    if (GRadioButton* previous = gRadioButtonLoader->last.Get()) {
        previous->onExit();
        previous->SetExit();
    }
    gRadioButtonLoader->last = this;
}

void GRadioButton::ShowLook(bool selected)
{
    SetActiveIfPresent(disTrans.Get(), !selected);
    SetActiveIfPresent(clickTrans.Get(), selected);
}
