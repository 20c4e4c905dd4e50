/*
 * Shows one worn slot with its level, value and upgrade price, and raises it by one level or by as
 * many as EquipMgr allows. A press changes the slot through EquipMgr and does not redraw anything
 * itself. Redraws after the first come from OnUpdate, which acts on the refresh flag, and the
 * window listens for RefreshEquip only between OnShow and OnHide.
 */
#include "menus/panel_equip_up.h"

#include "data/localization/localization_mgr.h"
#include "engine/ui/text.h"
#include "framework/core/event_dispatcher.h"
#include "framework/sound/menu_cue.h"
#include "menus/button_look.h"
#include "menus/cost_line.h"
#include "menus/equip_cells.h"
#include "progression/managers/equip_mgr.h"
#include "progression/managers/reward_mgr.h"
#include "ui/widgets/kq_tool.h"

REGISTER_COMPONENT(Panel_EquipUp);

void Panel_EquipUp::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("LvTxt", LvTxt);
    fields.Child("TitleTxt", TitleTxt);
    fields.Child("NameTxt", NameTxt);
    fields.Child("ValueTxt", ValueTxt);
    fields.Child("ValueNameTxt", ValueNameTxt);
    fields.Child("ValueInfoTxt", ValueInfoTxt);
    fields.Child("equipUpBase1", equipUpBase1, "UpGrid1");
    fields.Child("equipUpBase2", equipUpBase2, "UpGrid2");
    fields.Child("MaxLvBtn", MaxLvBtn);
    fields.Child("MaxLvTxt", MaxLvTxt);
    fields.Child("UpLvBtn", UpLvBtn);
    fields.Child("UpLvTxt", UpLvTxt);
    fields.Child("ValueImg", ValueImg);
    fields.Child("EquipBg", EquipBg);
    fields.Child("Icon", Icon);
    fields.Child("MaterialImg", MaterialImg);
    fields.Child("UpResImg", UpResImg);
    fields.Child("TopLevel", TopLevel);
}

void Panel_EquipUp::OnShow(const UIWindowContextData& data)
{
    // This is a raw pointer that redraws and presses go on using, so the slot must outlive the
    // open window.
    playerEquipClassData = data.Get<PlayerEquipClassData*>("PlayerEquipClassData");
    // Drawn at once, so that the window does not show the figures of an earlier slot until an
    // event arrives.
    Refresh();
    EventDispatcher::Instance().AddEvent(EventNameDataBase::RefreshEquip, {this, &Panel_EquipUp::SetRefresh});
}

void Panel_EquipUp::OnHide(const UIWindowContextData&)
{
    // Names the same object and method as the AddEvent in OnShow, so that the two calls pair up
    // each time the window opens and closes.
    EventDispatcher::Instance().RemoveEvent(EventNameDataBase::RefreshEquip,
                                            {this, &Panel_EquipUp::SetRefresh});
}

void Panel_EquipUp::OnUpdate()
{
    if (refresh)
        Refresh();
}

void Panel_EquipUp::OnClickCollider(Node& button)
{
    // The sound comes before the upgrade and does not depend on its outcome.
    if (button.name == "MaxLvBtn" || button.name == "UpLvBtn")
        MenuCue::Play(MenuCue::Upgrade);
    // The number of levels is worked out at the press and not kept from the last redraw, so it
    // fits the state at that moment.
    if (button.name == "MaxLvBtn")
        EquipMgr::Instance().Up(*playerEquipClassData,
                                EquipMgr::Instance().GetMaxUpCount(*playerEquipClassData));
    else if (button.name == "UpLvBtn")
        EquipMgr::Instance().Up(*playerEquipClassData, 1);
    else if (button.name == "Panel" || button.name == "CloseBtn")
        Hide();
}

void Panel_EquipUp::Refresh()
{
    // Cleared before the drawing starts, so a request made during it is kept for the next update
    // and not lost.
    refresh = false;
    RefreshPiece();
    RefreshCost();
    // One test serves both buttons, since rising several levels takes at least the first.
    const bool canPay = EquipMgr::Instance().IsUp(*playerEquipClassData);
    ButtonLook::SetUsable(*MaxLvBtn, *MaxLvTxt, ButtonLook::kGreen, canPay);
    ButtonLook::SetUsable(*UpLvBtn, *UpLvTxt, ButtonLook::kBlue, canPay);
}

void Panel_EquipUp::RefreshPiece()
{
    const EquipClassData& piece = *playerEquipClassData->equipClassData;
    LvTxt->SetText(LocalizationMgr::Format("level_short", playerEquipClassData->GetLv()));
    TitleTxt->SetText(piece.GetName());
    NameTxt->SetText(InQualityColor(piece, piece.GetName()));
    // The value is asked of the slot and not of the piece, unlike on the comparison card, which is
    // given only pieces.
    ValueTxt->SetText(KqTool::NumToStringK(playerEquipClassData->GetValue()));
    ValueInfoTxt->SetText(piece.GetInfo());
    ShowPiece(piece, *EquipBg, *Icon);
    ShowStat(piece, *ValueImg, *ValueNameTxt);
}

void Panel_EquipUp::RefreshCost()
{
    const bool isMax = playerEquipClassData->IsMaxLv();
    TopLevel->SetActive(isMax);
    equipUpBase1->node->SetActive(!isMax);
    equipUpBase2->node->SetActive(!isMax);
    // At the top level the price is not looked up at all.
    if (isMax)
        return;
    const auto& cost = playerEquipClassData->playerEquipData->UpRes;
    // A row needs two costs, and at throws if one is missing. The plain indexing below relies on
    // these two calls having passed.
    equipUpBase1->SetItemData(cost.at(0));
    equipUpBase2->SetItemData(cost.at(1));
    MaterialImg->SetNativeSprite(RewardMgr::Instance().GetItemStruct(cost[0]).icon);
    UpResImg->SetNativeSprite(RewardMgr::Instance().GetItemStruct(cost[1]).icon);
}
