// How a run ends, and the ways back to the menu.

#include "battle/driver/main_game_logic.h"

#include "battle/car/box_container.h"
#include "battle/car/box_scene.h"
#include "battle/car/car.h"
#include "battle/car/player.h"
#include "battle/hud/panel_game_fail.h"
#include "battle/hud/panel_game_win.h"
#include "battle/hud/panel_main_game_level.h"
#include "battle/hud/panel_popup.h"
#include "battle/monsters/monster_creater.h"
#include "battle/monsters/monster_mgr.h"
#include "battle/weapons/projectiles/bullet_mgr.h"
#include "data/save/level_mgr.h"
#include "data/save/player_mgr.h"
#include "framework/sound/menu_cue.h"
#include "progression/managers/token_mgr.h"
#include "progression/menus/panel_menu_battle.h"
#include "progression/menus/panel_menu_boss.h"
#include "progression/menus/panel_reward.h"
#include "progression/menus/panel_welcome.h"

namespace {

constexpr float kFailWaitSeconds = 2;
/// Where the dead rider waits. The monsters still make for him, and so swarm on past the car.
constexpr Vector2 kOutOfSight{-10000, 10000};

} // namespace

void MainGameLogic::OnLastWaveStrongholdDead()
{
    GameWin();
}

void MainGameLogic::GameWin()
{
    if (!std::exchange(isGameRuning, false))
        return;
    CancelFail();

    if (IsBossMode()) {
        PayBossWin();
    } else {
        PlayerMgr::Instance().SetProcess_Nor(0);
        PlayerMgr::Instance().SaveCaChe();
    }
    levelClassData->NextLevel();
    EndRun();
    (*onGameWin)();
    MenuCue::Play(MenuCue::Win);

    if (!IsBossMode())
        Panel_GameWinHelper::Show(gold, {this, &MainGameLogic::ReturnFromWin});
}

void MainGameLogic::PayBossWin()
{
    PlayerMgr::Instance().ClearBossProcess();
    BossDamage = 0;
    TokenMgr::Instance().RemoveToken(TokenMgr::kBossKey, 1);
    RewardHelper::ShowEquipUp(LevelMgr::Instance().LevelReward({LevelRow().BossRewardId}),
                              {this, &MainGameLogic::ReturnFromBossWin});
}

void MainGameLogic::GameOver()
{
    if (!isGameRuning || std::exchange(isFailing, true))
        return;

    car->Stop();
    monsterCreater->Stop();
    watch_EnergyRegen.Stop();
    player->Refresh();
    player->node->SetPosition(kOutOfSight);
    MonsterWall->SetActive(false);
    failWait = StartRoutine(this, FailWait());
}

Task<> MainGameLogic::FailWait()
{
    co_await Seconds(kFailWaitSeconds);
    MenuCue::Play(MenuCue::Lose);
    Panel_GameFailHelper::Show(gold, nowProcess != 0, {this, &MainGameLogic::ReturnFromFail});
}

/// Takes the rider's death back, with its wait or its window.
void MainGameLogic::CancelFail()
{
    if (!std::exchange(isFailing, false))
        return;
    failWait.Stop();
    Panel_GameFailHelper::Hide();
    player->node->SetLocalPosition({});
}

void MainGameLogic::ForceReset()
{
    isGameRuning = false;
    CancelFail();
    ResetCounters();
    BulletMgr::Instance().RecycleAll();
    for (GameMono* actor : Actors())
        actor->Reset();
    for (GameMono* actor : Actors())
        actor->Stop();
    watch_EnergyRegen.Stop();
    MonsterWall->SetActive(true);
    (*onGameReset)();
}

void MainGameLogic::EndRun()
{
    BulletMgr::Instance().RecycleAll();
    for (GameMono* actor : Actors())
        actor->Refresh();
    for (GameMono* actor : Actors())
        actor->Stop();
    watch_EnergyRegen.Stop();
}

void MainGameLogic::ClearRoad()
{
    BulletMgr::Instance().RecycleAll();
    MonsterMgr::Instance().RecycleAll();
    car->node->SetPosition(originPoint->Position());
    PanelMainGameLevelHelper::Hide();
}

void MainGameLogic::ReturnFromFail()
{
    isGameRuning = isFailing = false;
    player->node->SetLocalPosition({});
    EndRun();
    (*onGameFail)();
    if (IsBossMode())
        PlayerMgr::Instance().SetProcess_Boss(std::exchange(BossDamage, 0));

    (*onGameFail_ReStart)();
    ClearRoad();
    if (!IsBossMode())
        WelcomeHelper::Show(Menu::Battle);
    MenuBattleHelper::Show(levelEnum);
}

void MainGameLogic::ReturnFromWin()
{
    car->boxContainer->Clear();
    (*onGameWin_ReStart)();
    ClearRoad();
    WelcomeHelper::Show(Menu::Battle);
    MenuBattleHelper::Show(levelEnum);
}

void MainGameLogic::ReturnFromBossWin()
{
    car->boxContainer->Clear();
    (*onGameWin_ReStart)();
    ClearRoad();
    PopupHelper::Hide();
    MenuBattleHelper::Hide();
    WelcomeHelper::Show(Menu::Boss);
    UIManager::Instance().ShowWindow<Panel_MenuBoss>();
}
