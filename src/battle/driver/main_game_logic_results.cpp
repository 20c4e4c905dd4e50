// How a run ends, and the ways back to the menu.

#include "battle/driver/main_game_logic.h"

#include "battle/car/box_container.h"
#include "battle/car/box_scene.h"
#include "battle/car/car.h"
#include "battle/car/player.h"
#include "battle/monsters/monster_creater.h"
#include "battle/monsters/monster_mgr.h"
#include "battle/projectiles/bullet_mgr.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "framework/sound/menu_cue.h"
#include "progression/managers/reward_mgr.h"
#include "progression/managers/token_mgr.h"
#include "progression/models/level_class_data.h"
#include "progression/save/level_mgr.h"
#include "progression/save/player_mgr.h"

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
    if (!isGameRuning())
        return;
    CancelFail();
    runState = RunState::Won;

    bossRewards.clear();
    if (IsBossMode()) {
        bossRewards = PayBossWin();
    } else {
        PlayerMgr::Instance().SetProcess_Nor(0);
        PlayerMgr::Instance().SaveCaChe();
        TokenMgr::Instance().AddToken(TokenMgr::kBankedGold, gold / TokenMgr::kRunGoldPerBankedGold);
    }
    // Gold among the boss's rewards belongs to the level that follows.
    levelClassData->NextLevel();
    EndRun();
    RewardMgr::Instance().Add(bossRewards);
    MenuCue::Play(MenuCue::Win);
    (*onGameWin)();
}

/// Rolled from the level that was won.
std::vector<ItemStruct> MainGameLogic::PayBossWin()
{
    PlayerMgr::Instance().ClearBossProcess();
    BossDamage = 0;
    TokenMgr::Instance().RemoveToken(TokenMgr::kBossKey, 1);
    return LevelMgr::Instance().LevelReward({LevelRow().BossRewardId});
}

void MainGameLogic::GameOver()
{
    if (runState != RunState::Running)
        return;
    runState = RunState::Dying;

    car->Stop();
    monsterCreater->Stop();
    watch_EnergyRegen.Stop();
    player->Refresh();
    player->node->SetPosition(kOutOfSight);
    MonsterWall->SetActive(false);
    BankRun();
    failWait = StartRoutine(this, FailWait());
}

/// What the run has earned so far becomes the level's, so that a close or a kill at any moment costs at most
/// the last second of it: a run cut short is a run lost. A win that follows takes it back, since the next
/// level starts bare.
void MainGameLogic::BankRun()
{
    bankedAt = Time::RealNow();
    if (gold != goldBanked)
        levelClassData->SetGoldAD(gold, gold - std::exchange(goldBanked, gold));
    if (IsBossMode() && BossDamage != 0)
        PlayerMgr::Instance().SetProcess_Boss(std::exchange(BossDamage, 0));
}

/// The system may end a paused game without a word.
void MainGameLogic::OnPauseChanged(bool isPaused)
{
    if (isPaused && isGameRuning())
        BankRun();
}

int MainGameLogic::DoubleLostRunGold()
{
    const int doubled = SaturatingMultiply(gold, 2);
    if (!isFailing() || std::exchange(isGoldDoubled, true))
        return doubled;
    BankRun();
    levelClassData->SetGoldAD(doubled, gold);
    return doubled;
}

Task<> MainGameLogic::FailWait()
{
    co_await Seconds(kFailWaitSeconds);
    runState = RunState::Failed;
    MenuCue::Play(MenuCue::Lose);
    (*onFailWaitOver)();
}

/// Takes the rider's death back, with its wait. The fail window follows the win.
void MainGameLogic::CancelFail()
{
    if (!isFailing())
        return;
    failWait.Stop();
    player->node->SetLocalPosition({});
}

void MainGameLogic::ForceReset()
{
    CancelFail();
    runState = RunState::Idle;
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
}

void MainGameLogic::ReturnFromFail()
{
    runState = RunState::Idle;
    player->node->SetLocalPosition({});
    EndRun();
    (*onGameFail)();
    ClearRoad();
    (*onGameFail_ReStart)();
}

void MainGameLogic::ReturnFromWin()
{
    runState = RunState::Idle;
    car->boxContainer->Clear();
    ClearRoad();
    (*onGameWin_ReStart)();
}
