#pragma once

#include "framework/core/g_base.h"
#include "ui/widgets/g_radio_button.h"
#include "ui/widgets/ui_follow_mouse.h"

/// A part of a window that is shown and hidden by itself. With a UIFollowMouse it is a drawer.
class ChildPanelBase : public GBaseMono {
public:
    Ref<RectTransform> rectTransform;
    bool isShow = false;
    bool isPullDownPanel = false;
    Ref<UIFollowMouse> uIFollowMouse;
    /// Lies behind the open drawer, and closes it.
    Ref<GRadioButton> deChooseBG_Button;
    std::vector<Ref<ChildPanelBase>> childPanels;

    virtual void Init();
    virtual void Refresh() { OnRefresh(); }
    virtual void Recycle() {}

    /// A drawer stays active until it has slid shut.
    void Show(bool show);
    void SetActive(bool show);

    void AddChildPanel(ChildPanelBase* panel);
    void RemoveChildPanel(ChildPanelBase* panel) { std::erase(childPanels, panel); }

    template<class T>
    T* GetChildPanel() const
    {
        for (const Ref<ChildPanelBase>& panel : childPanels)
            if (T* match = dynamic_cast<T*>(panel.Get()))
                return match;
        return nullptr;
    }

    void Describe(Fields& fields) override;

protected:
    virtual void OnInit() = 0;
    virtual void OnRefresh() = 0;
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnShowAni() {}
    virtual void AfterShowAni() {}
    virtual void OnHideAni() {}
    virtual void AfterHideAni() {}
};

class ChildPanel_UIFollow : public ChildPanelBase {};

class ChildPanel_Demo final : public ChildPanelBase {
    void OnInit() override {}
    void OnRefresh() override {}
};
