#include "battle/hud/panel_game_fail.h"

#include "engine/core/numbers.h"
#include "framework/widgets/rewarded_video.h"
#include "progression/menus/panel_menu_battle.h"

REGISTER_COMPONENT(Panel_GameFail);

void Panel_GameFail::OnClickCollider(Node& button)
{
    if (button.name == "btn_Close")
        Bank(gold);
    else if (button.name == "ADBtn")
        RewardedVideo::Offer({this, &Panel_GameFail::BankDouble});
}

void Panel_GameFail::BankDouble()
{
    // A last grenade may have won the run, and taken this window away, while the video played.
    if (IsShown())
        Bank(SaturatingMultiply(gold, 2));
}

void Panel_GameFail::Bank(int amount)
{
    MenuBattleHelper::SetGold(amount);
    Finish();
}
