/*
 * Turns each click into one of two signals, chosen by whether obj_TurnOn is active. Created
 * subscribes the style setters to those signals, so raising one also changes the look that the
 * next click reads.
 */
#include "ui/widgets/g_switch_buton.h"

#include "engine/scene/fields.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(GSwitchButon);

void GSwitchButon::AddListeners(Callback<> onAction, Callback<> offAction, bool initState)
{
    // Listeners add up: after a second call both sets run.
    ClickTrunOn.Add(std::move(onAction));
    ClickTrunOff.Add(std::move(offAction));
    // One that has never been active does not listen to itself yet.
    SetState(initState);
    (initState ? ClickTrunOn : ClickTrunOff)();
}

void GSwitchButon::Trigger()
{
    (obj_TurnOn->IsActive() ? ClickTrunOff : ClickTrunOn)();
}

void GSwitchButon::SetState(bool on)
{
    obj_TurnOn->SetActive(on);
    obj_TurnOff->SetActive(!on);
}

void GSwitchButon::Describe(Fields& fields)
{
    fields.Child("obj_TurnOn", obj_TurnOn);
    fields.Child("obj_TurnOff", obj_TurnOff);
    fields("Button", Button);
}

void GSwitchButon::Created()
{
    // Without a Button nothing is subscribed, the style setters included.
    if (!Button) {
        QuellanDebug::LogWarning("GButton缺少按钮", node);
        return;
    }
    Button->onClick.Add({this, &GSwitchButon::Trigger});
    ClickTrunOn.Add({this, &GSwitchButon::SetTurnOnStyle});
    ClickTrunOff.Add({this, &GSwitchButon::SetTurnOffStyle});
}
