/*
 * Sets up the shop tab, whose two sections do the selling, and offers them a shared gem flight
 * that ends at the window's gem counter.
 */
#include "menus/panel_menu_shop.h"

#include "menus/shop_gem_store.h"
#include "menus/shop_summon.h"
#include "ui/widgets/item_flight_ani_manager.h"
#include "ui/widgets/ui_helper.h"

REGISTER_COMPONENT(Panel_MenuShop);

namespace {

constexpr int kFlyingGems = 10;
constexpr float kFlightSeconds = 1;

} // namespace

void Panel_MenuShop::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Child("shopSummon", shopSummon, "Summon");
    fields.Child("shopGemStore", shopGemStore, "GemStore");
    fields.Child("GoldImg1", GoldImg1);
    fields.Child("Down", Down);
}

void Panel_MenuShop::OnInitProperty(UIWindowProperty& property)
{
    property.windowType = UIWindowType::Fixed;
    // The store receives this window, so it can reach FlyGems.
    shopGemStore->Init(*this);
}

// Only pictures move here: ten of them, whatever was gained, and no balance changes.
void Panel_MenuShop::FlyGems(Vector2 from) const
{
    ItemFlightAniManager::Instance().DoFlightAni(kFlyingGems, kFlightSeconds, from, GoldImg1->Position(),
                                                 Down.Get(), UIHelper::GetSprite("Main", "token_4"));
}
