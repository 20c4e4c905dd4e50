/*
 * Offers one weapon for the gold of the current level. SetData binds the box and the weapon's row,
 * and has to run before Refresh or Buy, which read both.
 */
#include "menus/weapon_buy_item_ui.h"

#include "data/tables/table_config_ctr.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/sound/menu_cue.h"
#include "progression/models/level_class_data.h"
#include "ui/widgets/kq_tool.h"
#include "ui/widgets/ui_helper.h"

REGISTER_COMPONENT(WeaponBuyItemUI);

void WeaponBuyItemUI::Describe(Fields& fields)
{
    fields.Child("Btn", Btn);
    fields.Child("Price", Price);
    fields.Child("Icon", Icon);
}

void WeaponBuyItemUI::Started()
{
    Btn->onClick.Add({this, &WeaponBuyItemUI::Buy});
}

void WeaponBuyItemUI::SetData(int weaponId, std::shared_ptr<BoxClassData> data)
{
    boxClassData = std::move(data);
    // Keeps the address of the table's own row, so the row must stay in place while the cell is in
    // use.
    weaponData = &DesignTables().LB_WeaponConfig[weaponId];
    Price->SetText(KqTool::NumToStringK(weaponData->Price));
    Icon->sprite = UIHelper::GetSprite("Main", "weapon_" + std::to_string(weaponId));
    Icon->SetNativeSize();
    // Comes last, because it reads the box and the row set above.
    Refresh();
}

void WeaponBuyItemUI::Refresh()
{
    // Once the box has a weapon, the gray state stays as it was.
    if (!boxClassData->IsWeapon())
        SetGray(!boxClassData->levelClassData->IsUseGold(weaponData->Price));
}

/// The gray state lags a frame behind the gold, and two fingers can lift on two cells in one frame.
void WeaponBuyItemUI::Buy()
{
    // Returning here also skips the sound, so a refused click is silent.
    if (!boxClassData->levelClassData->IsUseGold(weaponData->Price))
        return;
    boxClassData->BuyBoxWeapon(*weaponData);
    MenuCue::Play(MenuCue::Buy);
}
