#include "ui/widgets/child_panel_base.h"

#include "engine/scene/fields.h"
#include "engine/ui/layout.h"

REGISTER_COMPONENT(ChildPanelBase);
REGISTER_COMPONENT(ChildPanel_UIFollow);
REGISTER_COMPONENT(ChildPanel_Demo);

void ChildPanelBase::Init()
{
    Layout::RebuildAll();
    rectTransform = node->GetRect();
    if (uIFollowMouse) {
        if (deChooseBG_Button)
            deChooseBG_Button->AddListener_OnSelected({uIFollowMouse.Get(), &UIFollowMouse::PlaySetMin});
        uIFollowMouse->AfterOffsetMax.Add({this, &ChildPanelBase::AfterShowAni});
        uIFollowMouse->AfterOffsetMin.Add({this, &ChildPanelBase::AfterHideAni});
        uIFollowMouse->AfterOffsetMin.Add({this, [this] { SetActive(false); }});
    }
    OnInit();
}

void ChildPanelBase::Show(bool show)
{
    if (show) {
        OnShow();
        if (uIFollowMouse)
            uIFollowMouse->PlaySetMax();
        SetActive(true);
    } else {
        OnHide();
        if (uIFollowMouse)
            uIFollowMouse->PlaySetMin();
        else
            SetActive(false);
    }
}

void ChildPanelBase::SetActive(bool show)
{
    isShow = show;
    node->SetActive(show);
    if (deChooseBG_Button)
        deChooseBG_Button->node->SetActive(show);
}

void ChildPanelBase::AddChildPanel(ChildPanelBase* panel)
{
    if (std::find(childPanels.begin(), childPanels.end(), panel) == childPanels.end())
        childPanels.emplace_back(panel);
}

void ChildPanelBase::Describe(Fields& fields)
{
    fields("isPullDownPanel", isPullDownPanel);
    fields("uIFollowMouse", uIFollowMouse);
    fields("deChooseBG_Button", deChooseBG_Button);
}
