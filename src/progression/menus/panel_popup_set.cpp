/*
 * Opens the settings or GM window according to the name of the clicked node, so renaming a button
 * in the scene breaks its click.
 */
#include "progression/menus/panel_popup_set.h"

#include "progression/menus/panel_gm.h"
#include "progression/menus/panel_set.h"

REGISTER_COMPONENT(Panel_PopupSet);

void Panel_PopupSet::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("GMBtn", GMBtn);
}

void Panel_PopupSet::OnInitProperty(UIWindowProperty& property)
{
    property.windowType = UIWindowType::Top2;
    // The GM button starts hidden, and nothing here shows it.
    GMBtn->SetActive(false);
}

void Panel_PopupSet::OnClickCollider(Node& button)
{
    if (button.name == "SetBtn")
        UIManager::Instance().ShowWindow<Panel_Set>();
    else if (button.name == "GMBtn")
        UIManager::Instance().ShowWindow<Panel_GM>();
}
