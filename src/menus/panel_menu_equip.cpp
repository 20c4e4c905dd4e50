/*
 * Shows the rider's stats, the worn slots and the bag, and passes the buttons on to EquipMgr. A
 * RefreshEquip event or a change of order only raises a flag, and OnUpdate then redraws everything
 * once, however many changes came before it. Refresh sorts the manager's own list and matches the
 * pooled cells to it by index. Hiding the window gives the cells back to the pool.
 */
#include "menus/panel_menu_equip.h"

#include "data/localization/localization_mgr.h"
#include "engine/core/numbers.h"
#include "engine/ui/text.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/pools/obj_pool_manager.h"
#include "framework/core/pools/pool_helper.h"
#include "menus/button_look.h"
#include "menus/equip_cells.h"
#include "menus/panel_resolve_confirm.h"
#include "progression/managers/equip_mgr.h"
#include "progression/managers/reward_mgr.h"
#include "ui/widgets/kq_tool.h"

#include <algorithm>

REGISTER_COMPONENT(Panel_MenuEquip);

void Panel_MenuEquip::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("AttackTxt", AttackTxt);
    fields.Child("HpTxt", HpTxt);
    fields.Child("SortTxt", SortTxt);
    fields.Child("PlayerEquipGrid", PlayerEquipGrid);
    fields.Child("ScrollEquipParent", ScrollEquipParent);
    fields.Child("ResolveGrid", ResolveGrid);
    fields.Child("EmptyBag", EmptyBag);
    fields.Child("EquipBestBtn", EquipBestBtn);
    fields.Child("EquipBestTxt", EquipBestTxt);
    fields.Child("ResolveBtn", ResolveBtn);
    fields.Child("ResolveTxt", ResolveTxt);
}

void Panel_MenuEquip::OnInitProperty(UIWindowProperty& property)
{
    property.windowType = UIWindowType::Fixed;
    // Cells are found by the slot they report, not by their place in the tree. If two reported the
    // same slot, the later one would replace the earlier.
    for (PlayerEquipItemUI* cell : PlayerEquipGrid->GetAllInTree<PlayerEquipItemUI>(true))
        playerDic[cell->Slot()] = cell;
    for (EquipMaterialsUI* cell : ResolveGrid->GetAllInTree<EquipMaterialsUI>(true))
        equipMaterialsUIs.emplace_back(cell);
}

void Panel_MenuEquip::OnShow(const UIWindowContextData&)
{
    // Draws directly, so the first frame does not wait for OnUpdate.
    Refresh();
    EventDispatcher::Instance().AddEvent(EventNameDataBase::RefreshEquip,
                                         {this, &Panel_MenuEquip::SetRefresh});
}

void Panel_MenuEquip::OnHide(const UIWindowContextData&)
{
    // Cells go back to the pool while the tab is hidden; the next Refresh takes out as many as the
    // bag then needs.
    SetCellCount(0);
    EventDispatcher::Instance().RemoveEvent(EventNameDataBase::RefreshEquip,
                                            {this, &Panel_MenuEquip::SetRefresh});
}

void Panel_MenuEquip::OnUpdate()
{
    if (refresh)
        Refresh();
}

void Panel_MenuEquip::OnClickCollider(Node& button)
{
    if (button.name == "SortBtn") {
        // Two orders, so each tap flips to the other one.
        sortIndex = sortIndex == kSlotFirst ? kQualityFirst : kSlotFirst;
        SetRefresh();
    } else if (button.name == "EquipBestBtn") {
        EquipMgr::Instance().ReplaceAll();
    } else if (button.name == "ResolveBtn") {
        // A single tap would also take a piece marked better than the one worn: that needs a yes.
        if (EquipMgr::Instance().IsReplaceEquip())
            UIManager::Instance().ShowWindow<Panel_ResolveConfirm>();
        else
            EquipMgr::Instance().Resolve();
    }
}

void Panel_MenuEquip::Refresh()
{
    // Cleared before the work, so a request raised during the redraw is kept for the next update
    // and not lost.
    refresh = false;
    EquipMgr& equipment = EquipMgr::Instance();
    const PlayerData stats = equipment.GetPlayerData();
    // Gun and grenade attack are shown as one figure, and the saturating sum stops at the limit
    // where a plain int sum would overflow.
    AttackTxt->SetText(KqTool::NumToStringK(SaturatingAdd(stats.attack_Gun, stats.attack_Grenade)));
    HpTxt->SetText(KqTool::NumToStringK(stats.maxLife));
    for (const auto& [slot, cell] : playerDic)
        cell->SetData(&equipment.GetPlayerEquipClassData(slot));

    RefreshBag();
    ButtonLook::SetUsable(*EquipBestBtn, *EquipBestTxt, ButtonLook::kGreen, equipment.IsReplaceEquip());
    ButtonLook::SetUsable(*ResolveBtn, *ResolveTxt, ButtonLook::kBlue, !equipment.equipList.empty());

    // The cells are matched to the ids by position, and at() throws if the grid has fewer cells
    // than there are ids.
    for (std::size_t i = 0; i < resolveIdList.size(); ++i)
        equipMaterialsUIs.at(i)->SetData(
            RewardMgr::Instance().GetItemStruct(static_cast<int>(cfg::ItemType::Item), resolveIdList[i], 0));
}

void Panel_MenuEquip::RefreshBag()
{
    // The label names the order that a tap would switch to, not the one in use.
    SortTxt->SetText(LocalizationMgr::GetString(sortIndex == kSlotFirst ? "QUALITY" : "CLASS"));
    // Sorting precedes the loop below, which gives cell i the piece at index i.
    SortBag();
    const auto& bag = EquipMgr::Instance().equipList;
    SetCellCount(bag.size());
    for (std::size_t i = 0; i < bag.size(); ++i)
        itemUIList[i]->SetData(bag[i]);
    EmptyBag->SetActive(bag.empty());
}

void Panel_MenuEquip::SortBag() const
{
    // Sorts the manager's list in place, so its order changes for other readers too. Rarity is
    // negated to put high values first: EquipType 3 becomes -3 and comes before 1, which becomes
    // -1. In slot order, (slot 0, type 1) still precedes (slot 1, type 3); in quality order it is
    // the reverse. Pieces equal in both keys keep their places, so they do not jump about between
    // refreshes.
    std::ranges::stable_sort(EquipMgr::Instance().equipList, {}, [this](const EquipMgr::Piece& piece) {
        const int slot = static_cast<int>(piece->equipData->PlayerEquipType);
        const int rarestFirst = -static_cast<int>(piece->equipData->EquipType);
        return sortIndex == kSlotFirst ? std::pair{slot, rarestFirst} : std::pair{rarestFirst, slot};
    });
}

// Only one of the two loops does any work. From 3 cells, a count of 5 takes 2 from the pool, and a
// count of 0 returns all 3.
void Panel_MenuEquip::SetCellCount(std::size_t count)
{
    while (itemUIList.size() < count)
        itemUIList.emplace_back(ObjPoolManager::Instance()
                                    .TakeOut(EquipItemUI::kPath, ScrollEquipParent.Get())
                                    ->Get<EquipItemUI>());
    // The node is pushed while the list still refers to it; pop_back drops the reference only
    // afterwards.
    for (; itemUIList.size() > count; itemUIList.pop_back())
        PoolHelper::Push(itemUIList.back()->node);
}
