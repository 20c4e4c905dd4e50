/*
 * Fills a grid with nine weapon cards and redraws it when weapon or item events arrive. An event
 * only raises a flag, which OnUpdate turns into a redraw, so several events between two updates
 * cost one. Listeners are held from OnShow to OnHide.
 */
#include "menus/panel_menu_weapon.h"

#include "engine/ui/recycling_grid.h"
#include "framework/core/event_dispatcher.h"
#include "menus/weapon_main_item_ui.h"
#include "progression/managers/weapon_mgr.h"

REGISTER_COMPONENT(Panel_MenuWeapon);

namespace {

constexpr int kCardCount = 9;
constexpr EventNameDataBase kChanges[] = {EventNameDataBase::WeaponMainUp, EventNameDataBase::RefreshItem};

Node* MakeCard(RecyclingGrid& grid, int index)
{
    if (index < 0)
        return nullptr;
    const auto& weapons = WeaponMgr::Instance().GetList();
    Node* card = grid.NewCell("ItemUI");
    // A slot past the end of the list gets a null weapon: with 6 weapons, cards 6 to 8 receive
    // nullptr.
    card->Get<WeaponMainItemUI>()->SetItemData(index < std::ssize(weapons) ? weapons[index] : nullptr);
    return card;
}

} // namespace

void Panel_MenuWeapon::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("gridView", gridView, "Scroll View");
}

void Panel_MenuWeapon::OnInitProperty(UIWindowProperty& property)
{
    property.windowType = UIWindowType::Fixed;
    gridView->Init(0, MakeCard);
}

void Panel_MenuWeapon::OnShow(const UIWindowContextData&)
{
    // Drawn directly, since changes made while the window was hidden raised no flag.
    Refresh();
    for (EventNameDataBase change : kChanges)
        EventDispatcher::Instance().AddEvent(change, {this, &Panel_MenuWeapon::SetRefresh});
}

void Panel_MenuWeapon::OnHide(const UIWindowContextData&)
{
    for (EventNameDataBase change : kChanges)
        EventDispatcher::Instance().RemoveEvent(change, {this, &Panel_MenuWeapon::SetRefresh});
}

void Panel_MenuWeapon::OnUpdate()
{
    if (refresh)
        Refresh();
}

void Panel_MenuWeapon::Refresh()
{
    refresh = false;
    gridView->SetItemCount(kCardCount, false);
}
