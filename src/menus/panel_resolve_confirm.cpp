/*
 * Closes on three named buttons, but calls EquipMgr::Resolve only for ConfirmBtn; a click on
 * another node leaves the window open.
 */
#include "menus/panel_resolve_confirm.h"

#include "progression/managers/equip_mgr.h"

REGISTER_COMPONENT(Panel_ResolveConfirm);

void Panel_ResolveConfirm::OnInitProperty(UIWindowProperty& property)
{
    property.windowType = UIWindowType::Popup;
}

void Panel_ResolveConfirm::OnClickCollider(Node& button)
{
    if (button.name != "ConfirmBtn" && button.name != "KeepBtn" && button.name != "btn_Hide")
        return;
    Hide();
    if (button.name == "ConfirmBtn")
        EquipMgr::Instance().Resolve();
}
