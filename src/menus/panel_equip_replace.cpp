/*
 * Compares a bag piece with the one worn in the same slot and swaps them on request. OnShow fills
 * both cards, and the window keeps its own share of the piece, which stays valid even if it leaves
 * the bag.
 */
#include "menus/panel_equip_replace.h"

#include "menus/equip_cells.h"
#include "progression/managers/equip_mgr.h"

#include <algorithm>

REGISTER_COMPONENT(Panel_EquipReplace);

void Panel_EquipReplace::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("equipReplaceItemUI1", equipReplaceItemUI1, "EquipReplaceItemUI1");
    fields.Child("equipReplaceItemUI2", equipReplaceItemUI2, "EquipReplaceItemUI2");
}

void Panel_EquipReplace::OnShow(const UIWindowContextData& data)
{
    replace = data.Get<EquipMgr::Piece>("EquipClassData");
    const EquipClassData& worn =
        *EquipMgr::Instance().GetPlayerEquipClassData(replace->equipData->PlayerEquipType).equipClassData;
    equipReplaceItemUI1->SetData(worn, nullptr);
    equipReplaceItemUI2->SetData(*replace, &worn);
}

void Panel_EquipReplace::OnClickCollider(Node& button)
{
    if (button.name == "EquipBtn")
        Wear();
    // Any click reported here closes the window; only EquipBtn wears the piece first.
    Hide();
}

void Panel_EquipReplace::Wear()
{
    // A second finger may have dismantled the bag as this window opened.
    EquipMgr& equipment = EquipMgr::Instance();
    // The search is for this very piece, not for one with equal values.
    if (std::ranges::find(equipment.equipList, replace) != equipment.equipList.end())
        equipment.Replace(replace);
}
