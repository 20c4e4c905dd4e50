/*
 * Connects the results of a run, granted rewards, drawn summons and box dragging to the windows
 * that present them. Follow only registers the handlers; those for wins and fails read the current
 * driver when they fire, so gold, rewards and the kind of run are those of that moment. The result
 * windows receive a callback into the driver, and the restart events have handlers of their own,
 * which bring back the menus.
 */
#include "menus/menu_follower.h"

#include "battle/car/box_container.h"
#include "battle/car/box_scene.h"
#include "battle/driver/main_game_logic.h"
#include "battle/hud/panel_game_fail.h"
#include "battle/hud/panel_game_win.h"
#include "battle/hud/panel_main_game_level.h"
#include "battle/hud/panel_popup.h"
#include "menus/panel_box_recycle.h"
#include "menus/panel_menu_battle.h"
#include "menus/panel_menu_boss.h"
#include "menus/panel_reward.h"
#include "menus/panel_summon_reward.h"
#include "menus/panel_welcome.h"
#include "progression/managers/reward_mgr.h"
#include "progression/managers/shop_mgr.h"

namespace {

MainGameLogic& Driver()
{
    // There has to be a current driver whenever one of these handlers runs, since the pointer is
    // dereferenced here.
    return *MainGameLogic::NowMainGameLogic;
}

bool IsBossRun()
{
    return Driver().levelEnum == LevelEnum::Boss;
}

void ShowFailWindow()
{
    Panel_GameFailHelper::Show(Driver().gold, Driver().nowProcess != 0,
                               {&Driver(), &MainGameLogic::ReturnFromFail});
}

/// A win may come while the rider lies dead, and takes his fail window away.
void ShowWin()
{
    Panel_GameFailHelper::Hide();
    if (IsBossRun())
        RewardHelper::ShowEquipUp(Driver().bossRewards, {&Driver(), &MainGameLogic::ReturnFromWin});
    else
        Panel_GameWinHelper::Show(Driver().gold, {&Driver(), &MainGameLogic::ReturnFromWin});
}

void ShowMenuAfterFail()
{
    PanelMainGameLevelHelper::Hide();
    // A lost boss run goes back to the battle menu for its own level kind, without the welcome
    // window that other runs get.
    if (!IsBossRun())
        WelcomeHelper::Show(Menu::Battle);
    MenuBattleHelper::Show(Driver().levelEnum);
}

void ShowMenuAfterWin()
{
    PanelMainGameLevelHelper::Hide();
    if (!IsBossRun()) {
        WelcomeHelper::Show(Menu::Battle);
        return MenuBattleHelper::Show(Driver().levelEnum);
    }
    // A won boss run ends on the boss tab, so the battle menu is hidden here, where other runs
    // show it.
    PopupHelper::Hide();
    MenuBattleHelper::Hide();
    WelcomeHelper::Show(Menu::Boss);
    UIManager::Instance().ShowWindow<Panel_MenuBoss>();
}

} // namespace

void MenuFollower::Follow()
{
    MainGameLogic::onFailWaitOver->Add(ShowFailWindow);
    Panel_GameFail::onGoldToFly->Add(MenuBattleHelper::SetGold);
    MainGameLogic::onGameWin->Add(ShowWin);
    MainGameLogic::onGameReset->Add([] { Panel_GameFailHelper::Hide(); });
    MainGameLogic::onGameFail_ReStart->Add(ShowMenuAfterFail);
    MainGameLogic::onGameWin_ReStart->Add(ShowMenuAfterWin);
    RewardMgr::onPresent->Add(RewardHelper::ShowEquipUp);
    ShopMgr::onDrawSummon->Add(SummonRewardHelper::ShowReward);
    // The event's argument goes straight to Show, which displays it as the refund.
    BoxContainer::onStartBoxMove->Add(Panel_BoxRecycleHelper::Show);
    BoxContainer::onEndBoxMove->Add([] { Panel_BoxRecycleHelper::Hide(); });
}
