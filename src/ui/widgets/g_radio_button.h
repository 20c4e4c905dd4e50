#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "ui/widgets/press_animation.h"

class GRadioButton;

/// A radio group: it remembers which of its buttons is selected.
class GRadioButtonLoader final : public Component {
public:
    Ref<GRadioButton> last;

    void Refresh() { last = nullptr; }
};

/// One button of a radio group. Without a group it acts alone, and every click selects it.
class GRadioButton : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerClickHandler,
                     public IPointerUpHandler {
public:
    Signal<> onSelected, onExit, onRepeatedSelected;
    Ref<GRadioButtonLoader> gRadioButtonLoader;
    /// The selected look, the unselected look and the hover mask; each may be absent.
    Ref<Node> clickTrans, disTrans, grayMask;
    bool interactable = true;
    bool isAni = false;
    bool isSelected = false;
    bool isAwakeInit = false;
    bool isCustomTrans_Ani = false;
    float aniScaleValue = 0.9f;

    Node* trans_Ani() const { return isCustomTrans_Ani && _trans_Ani ? _trans_Ani.Get() : node; }

    /// Drops all listeners.
    virtual void Init();
    void RemoveAllAction();
    void AddListener_OnSelected(Callback<> action, bool isRemoveLastAction = false);
    void AddListener_OnExit(Callback<> action, bool isRemoveLastAction = false);
    void AddListener_OnRepeatedSelected(Callback<> action, bool isRemoveLastAction = false);

    void Click();
    void Click_NoOnSelectedAction();
    /// Selects it anew even if it is the selected one.
    void Click_Force();
    void SetSelected();
    void SetExit();
    /// Leaves it, and its group, without a selection.
    void ReFresh();

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Disabled() override { animation.Cancel(); }

private:
    bool IsLastOfGroup() const { return gRadioButtonLoader && gRadioButtonLoader->last == this; }
    void TakeOverGroup();
    void ShowLook(bool selected);

    Ref<Node> _trans_Ani;
    PressAnimation animation;
};
