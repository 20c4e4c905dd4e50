#include "menus/panel_popup_set.h"

#include "engine/ui/canvas_group.h"
#include "menus/panel_gm.h"
#include "menus/panel_set.h"
#include "ui/windows/backdrop.h"

REGISTER_COMPONENT(Panel_PopupSet);

void Panel_PopupSet::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("GMBtn", GMBtn);
}

void Panel_PopupSet::OnInitProperty(UIWindowProperty& property)
{
    property.windowType = UIWindowType::Top2;
    GMBtn->SetActive(false);
}

void Panel_PopupSet::OnClickCollider(Node& button)
{
    if (button.name == "SetBtn")
        UIManager::Instance().ShowWindow<Panel_Set>();
    else if (button.name == "GMBtn")
        UIManager::Instance().ShowWindow<Panel_GM>();
}

/// Behind a shade the gear shows about what shows of anything else, and a tap on it is a tap on the shade.
void Panel_PopupSet::OnUpdate()
{
    const float shade = Backdrop::ShadeBelow(MinPanelDepth);
    CanvasGroup& group = *node->Get<CanvasGroup>();
    group.alpha = 1 - shade;
    group.blocksRaycasts = shade == 0;
}
