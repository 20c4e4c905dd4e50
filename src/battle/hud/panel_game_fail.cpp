#include "battle/hud/panel_game_fail.h"

#include "battle/driver/main_game_logic.h"
#include "ui/widgets/rewarded_video.h"

REGISTER_COMPONENT(Panel_GameFail);

void Panel_GameFail::OnClickCollider(Node& button)
{
    if (button.name == "btn_Close")
        Close(gold);
    else if (button.name == "ADBtn")
        RewardedVideo::Offer({this, &Panel_GameFail::BankDouble});
}

/// The run's own share is banked as it is earned; the video pays the second.
void Panel_GameFail::BankDouble()
{
    // A last grenade may have won the run, and taken this window away, while the video played.
    if (!IsShown())
        return;
    Close(MainGameLogic::NowMainGameLogic->DoubleLostRunGold());
}

void Panel_GameFail::Close(int shownGold)
{
    (*onGoldToFly)(shownGold);
    Finish();
}
