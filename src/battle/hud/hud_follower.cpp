/*
 * Connects the run's signals to the static helpers of the HUD and the title. The handlers hold no
 * window: the helpers look theirs up at each event.
 */
#include "battle/hud/hud_follower.h"

#include "battle/driver/main_game_logic.h"
#include "battle/hud/panel_main_game_level.h"
#include "battle/hud/panel_popup.h"

namespace {

void ShowDamage(Vector2 pos, const Damage& damage)
{
    // The camera is fetched from the current run at each hit, so a run must exist when damage is
    // announced.
    PanelMainGameLevelHelper::ShowDamageText(pos, damage, *MainGameLogic::NowMainGameLogic->mainCamera());
}

} // namespace

void HudFollower::Follow()
{
    MainGameLogic::onLoadData->Add(PanelMainGameLevelHelper::SetSkillData);
    MainGameLogic::onSkillsChanged->Add(PanelMainGameLevelHelper::UpdateSkillData);
    MainGameLogic::onEnergyChanged->Add(PanelMainGameLevelHelper::UpdateNowEnergy);
    MainGameLogic::onWaveProgress->Add(PanelMainGameLevelHelper::UpdateBar);
    MainGameLogic::onPassWave->Add(PanelMainGameLevelHelper::GoNextBar);
    MainGameLogic::onDamageDealt->Add(ShowDamage);
    MainGameLogic::onBossHit->Add(PopupHelper::SetBossValue);
}
