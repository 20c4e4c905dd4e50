/*
 * Shows a bubble that follows a box: the box's own upgrade, and beside it either the upgrade of
 * the weapon it carries or the weapons on sale for it. SetTarget binds the box and its data and
 * fills the bubble. After that, Update refills it when `refresh` is set and moves it after the box
 * on every call.
 */
#include "menus/box_item_ui.h"

#include "framework/core/event_dispatcher.h"
#include "menus/box_up_item_ui.h"
#include "menus/weapon_buy_item_ui.h"
#include "menus/weapon_up_item_ui.h"
#include "progression/models/level_class_data.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(BoxItemUI);

void BoxItemUI::Describe(Fields& fields)
{
    fields.Child("BoxInfo", BoxInfo);
    fields.Child("boxUpItemUI", boxUpItemUI, "BoxUpItemUI");
    fields.Child("WeaponBuyGrid", WeaponBuyGrid);
    fields.Child("weaponUpItemUI", weaponUpItemUI, "WeaponUpItemUI");
    fields("weaponBuyItemUIs", weaponBuyItemUIs);
}

void BoxItemUI::SetTarget(Node* box, std::shared_ptr<BoxClassData> data)
{
    target = box;
    boxClassData = std::move(data);
    if (!uiParent)
        uiParent = node->Parent();
    // At once, or a new bubble would be drawn blank for a frame.
    Refresh();
}

void BoxItemUI::Show()
{
    // Placed at once, or it would appear where it last stood until the next Update.
    BoxInfo->SetActive(true);
    Follow();
}

void BoxItemUI::Hide()
{
    BoxInfo->SetActive(false);
}

void BoxItemUI::Enabled()
{
    EventDispatcher::Instance().AddEvent(EventNameDataBase::RefreshGold, {this, &BoxItemUI::SetRefresh});
    // Gold may have changed while the listener was off.
    Refresh();
}

void BoxItemUI::Disabled()
{
    EventDispatcher::Instance().RemoveEvent(EventNameDataBase::RefreshGold, {this, &BoxItemUI::SetRefresh});
}

void BoxItemUI::Update()
{
    if (refresh)
        Refresh();
    Follow();
}

void BoxItemUI::Follow()
{
    if (target)
        node->SetLocalPosition(UIManager::ConvertWorldPosToUIPos(target->Position(), uiParent.Get()));
}

void BoxItemUI::Refresh()
{
    // Cleared even when there is no data yet: SetTarget refreshes by itself once data arrives.
    refresh = false;
    if (!boxClassData || !boxClassData->levelClassData)
        return;
    boxUpItemUI->SetData(boxClassData);

    const bool isArmed = boxClassData->IsWeapon();
    if (isArmed)
        weaponUpItemUI->SetData(boxClassData->weaponClassData);
    else
        OfferWeapons();
    weaponUpItemUI->node->SetActive(isArmed);
    WeaponBuyGrid->SetActive(!isArmed);
}

void BoxItemUI::OfferWeapons()
{
    const std::vector<int>& onSale = boxClassData->levelClassData->weaponRange;
    // Runs over the slots, not the weapons, so that slots left from a longer list are hidden: with
    // 4 slots and 3 weapons, the last slot goes dark.
    for (size_t i = 0; i < weaponBuyItemUIs.size(); ++i) {
        weaponBuyItemUIs[i]->node->SetActive(i < onSale.size());
        if (i < onSale.size())
            weaponBuyItemUIs[i]->SetData(onSale[i], boxClassData);
    }
}
