#include "battle/hud/panel_game_fail.h"

#include "battle/driver/main_game_logic.h"
#include "data/models/level_class_data.h"
#include "engine/core/numbers.h"
#include "framework/widgets/rewarded_video.h"

REGISTER_COMPONENT(Panel_GameFail);

void Panel_GameFail::OnClickCollider(Node& button)
{
    if (button.name == "btn_Close")
        Close(gold);
    else if (button.name == "ADBtn")
        RewardedVideo::Offer({this, &Panel_GameFail::BankDouble});
}

/// The run's own share was banked when it was lost; the video pays the second.
void Panel_GameFail::BankDouble()
{
    // A last grenade may have won the run, and taken this window away, while the video played.
    if (!IsShown())
        return;
    const int doubled = SaturatingMultiply(gold, 2);
    MainGameLogic::NowMainGameLogic->GetLevelClassData()->SetGoldAD(doubled, gold);
    Close(doubled);
}

void Panel_GameFail::Close(int shownGold)
{
    (*onGoldToFly)(shownGold);
    Finish();
}
