#pragma once

#include "engine/ui/button.h"

/// An on/off switch. Its state is the look that it shows.
class GSwitchButon final : public Component {
public:
    Ref<Node> obj_TurnOn, obj_TurnOff;
    Ref<::Button> Button;
    Signal<> ClickTrunOn, ClickTrunOff;

    /// Raises the signal of `initState` at once.
    void AddListeners(Callback<> onAction, Callback<> offAction, bool initState);
    void Trigger();
    void TriggerTrunOn() { ClickTrunOn(); }
    void TriggerTrunOff() { ClickTrunOff(); }
    /// Tells no listener.
    void SetState(bool on);
    void SetTurnOnStyle() { SetState(true); }
    void SetTurnOffStyle() { SetState(false); }

    void Describe(Fields& fields) override;

private:
    void Created() override;
};
