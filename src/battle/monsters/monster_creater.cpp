/*
 * Runs the enemy side of a run from the level row given to SetData. OnRefresh clears the field and
 * has SetWave build a stopwatch for each spawn entry; OnRun then places the boss, or places the
 * strongholds and starts the watches, which call Spawn when they end. The death of a stronghold
 * leads to the next wave or announces the last. The wave number, the stronghold list and the
 * present stronghold have to stay in step, because the spawn points and the progress ratio follow
 * from them. InitSet and SetData have to come before the refresh and the run.
 */
#include "battle/monsters/monster_creater.h"

#include "battle/core/hurt_mono.h"
#include "battle/monsters/monster_mgr.h"
#include "data/tables/battle_rows.h"
#include "data/tables/config_controller.h"
#include "engine/core/numbers.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "framework/core/utils.h"
#include "progression/save/level_mgr.h"

REGISTER_COMPONENT(MonsterCreater);

namespace {

/// Walkers appear this far beyond the view, and fliers this much farther still.
constexpr float kWalkerLead = 5;
constexpr float kFlierLead = 10;
constexpr float kRiseSeconds = 4;

} // namespace

void MonsterCreater::Describe(Fields& fields)
{
    auto& [fore, mid, bg] = lanes;
    fields("layer_Fore", fore.layer);
    fields("layer_Mid", mid.layer);
    fields("layer_Bg", bg.layer);
    fields("layer_WaveStronghold", layer_WaveStronghold);
    fields("layer_Boss", layer_Boss);
    fields.Child("parent_Fore", fore.parent);
    fields.Child("parent_Mid", mid.parent);
    fields.Child("parent_Bg", bg.parent);
    fields.Child("collider_Fore", fore.collider);
    fields.Child("collider_Mid", mid.collider);
    fields.Child("collider_Bg", bg.collider);
    fields.Child("parent_Boss", parent_Boss);
    fields.Child("parent_WaveStronghold", parent_WaveStronghold);
    fields.Child("monsterSpawnPoint_Boss", monsterSpawnPoint_Boss);
    fields.Child("monsterSpawnPoint_Walk", monsterSpawnPoint_Walk);
    fields.Child("monsterSpawnPoint_Fly_Up", monsterSpawnPoint_Fly_Up);
    fields.Child("monsterSpawnPoint_Fly_Down", monsterSpawnPoint_Fly_Down);
}

float MonsterCreater::Lane::SpawnHeight() const
{
    // Adds the full height of the box, not half: a collider at y 1 with offset 0.5 and size 2
    // gives 3.5.
    return collider->node->Position().y + collider->offset.y + collider->size.y;
}

void MonsterCreater::InitSet(HurtMono* rider, Camera* camera, Node* origin)
{
    player = rider;
    mainCamera = camera;
    originPoint = origin;
}

void MonsterCreater::SetData(int loopNum, const cfg::LevelData* data, LevelEnum mode)
{
    levelLoopNum = loopNum;
    monsterSpawnData = data;
    runMode = mode;
    // These watches belong to the old level's rows. The next SetWave, which OnRefresh calls,
    // builds those of the new level.
    spawnStopWatchs.clear();
}

int MonsterCreater::GetWaveNumCount() const
{
    return monsterSpawnData ? static_cast<int>(monsterSpawnData->ParamsDic.size()) : 0;
}

float MonsterCreater::GetNowWaveStrongholdCompletedRatio()
{
    // Stopped means that the rider has died, and waits far from the road.
    if (nowWaveStronghold && isRun) {
        const float goal = nowWaveStronghold->node->Position().x;
        const float whole = goal - NowWaveStrongholdStartPos;
        // From a start at 0 to a goal at 100, a rider at 25 gives 1 - 75 / 100 = 0.25. Behind his
        // start the ratio is negative, and past the goal it falls again, to 0.9 at 110. A goal
        // right at the start counts as reached, which avoids dividing by zero.
        completedRatio = whole == 0 ? 1 : 1 - std::abs((goal - player->node->Position().x) / whole);
    }
    return completedRatio;
}

void MonsterCreater::OnRefresh()
{
    MonsterMgr::Instance().RecycleAll();
    waveStrongholds.clear();
    SetWave(1);
    nowBoss = nullptr;
}

void MonsterCreater::OnRun()
{
    // A boss level places no strongholds and leaves its watches stopped, so no wave comes with the
    // boss.
    if (runMode == LevelEnum::Boss) {
        PlaceBoss();
        return;
    }
    for (Timer_Stopwatch& stopwatch : spawnStopWatchs)
        stopwatch.Restart();
    PlaceStrongholds();
    // Picks from the list that PlaceStrongholds has just filled, so it has to come second.
    ApproachStrongholdOfWave();
}

void MonsterCreater::OnStop()
{
    for (Timer_Stopwatch& stopwatch : spawnStopWatchs)
        stopwatch.Stop();
}

void MonsterCreater::Update()
{
    if (!isRun)
        return;
    // A watch that ends here spawns at the points as the last frame left them, since they move
    // afterwards.
    for (Timer_Stopwatch& stopwatch : spawnStopWatchs)
        stopwatch.Update();
    if (nowWaveStronghold)
        MoveSpawnPoints();
}

void MonsterCreater::SetWave(int newWave)
{
    wave = newWave;
    spawnStopWatchs.clear();
    const cfg::SingleMSpawnData* row =
        monsterSpawnData ? monsterSpawnData->ParamsDic.GetOrDefault(wave) : nullptr;
    if (!row)
        return;

    for (const cfg::MonsterCData& entry : row->WaveMSpawn) {
        const int index = static_cast<int>(spawnStopWatchs.size());
        // Monsterinterval works as a rate: 0.5 gives a watch of 1 / 0.5 = 2 seconds.
        Timer_Stopwatch& stopwatch = spawnStopWatchs.emplace_back(1 / entry.Monsterinterval);
        // Captures the index and not the stopwatch, because a later emplace_back may move the
        // elements. The watch is restarted only when a monster came out, so an entry whose id has
        // no pool stops after its first try.
        stopwatch.onFinish = [this, index, id = entry.MonsterId] {
            if (Spawn(id))
                spawnStopWatchs[index].Restart();
        };
        // Watches built before the run wait for OnRun, while a wave that begins during the run
        // starts its own here.
        if (isRun)
            stopwatch.Restart();
    }
}

void MonsterCreater::PlaceBoss()
{
    MonsterBase* boss = MonsterMgr::Instance().GetMonster(monsterSpawnData->BossId);
    if (!boss)
        return;
    // The right side reads the old maxLife before it is overwritten, and the boss starts with full
    // life. RefreshBar follows so that it sees the new values.
    boss->life = boss->maxLife =
        LevelMgr::SetMonsterLife(boss->maxLife, levelLoopNum, monsterSpawnData->MulLife);
    boss->RefreshBar();
    boss->node->SetPosition(monsterSpawnPoint_Boss->Position());
    Enlist(*boss);
    boss->SetLayer(layer_Boss);
    boss->node->SetParent(parent_Boss.Get());
    nowBoss = boss;
}

void MonsterCreater::PlaceStrongholds()
{
    const cfg::LevelData& level = *monsterSpawnData;
    // Appends in wave order, so that wave n stands at index n - 1. The list has to be empty
    // beforehand, as OnRefresh leaves it, or the indexes would still lead to the strongholds of an
    // earlier run.
    for (const auto& [number, row] : level.ParamsDic) {
        WaveStronghold* stronghold = MonsterMgr::Instance().GetWaveStronghold(row.WaveStrongholdID);
        // A missing one keeps its place, so that the others stay with their waves.
        waveStrongholds.emplace_back(stronghold);
        if (!stronghold)
            continue;
        stronghold->SetLife(LevelMgr::SetMonsterLife(row.WaveStrongLife, levelLoopNum, level.MulLife));
        // The change point is multiplied by the length of the level: 0.25 with a LevelDis of 400
        // puts the stronghold at x 100.
        stronghold->node->SetPosition(
            {row.WaveChangePoint * static_cast<float>(level.LevelDis), parent_WaveStronghold->Position().y});
        stronghold->SetLayer(layer_WaveStronghold);
        stronghold->node->SetParent(parent_WaveStronghold.Get());
        stronghold->onDead.Add({this, &MonsterCreater::OnWaveStrongholdDead});
        stronghold->onHit.Add({this, &MonsterCreater::OnWaveStrongholdHit});
    }
}

void MonsterCreater::ApproachStrongholdOfWave()
{
    // Waves count from 1. A wave of 0 wraps to the largest size_t, fails the bound check below and
    // gives null, just as a wave past the end does.
    const auto index = static_cast<size_t>(wave - 1);
    nowWaveStronghold = index < waveStrongholds.size() ? waveStrongholds[index] : nullptr;
    completedRatio = 0;
    NowWaveStrongholdStartPos = player->node->Position().x;
}

void MonsterCreater::MoveSpawnPoints()
{
    const Vector2 stronghold = nowWaveStronghold->node->Position();
    // Nobody may appear beyond the stronghold. With the view ending at 20 and the stronghold at
    // 100, walkers get x 25 and fliers 35; with the stronghold at 28, they get 25 and 28.
    const float walkX = std::min(mainCamera->View().max.x + kWalkerLead, stronghold.x);
    const float flyX = std::min(walkX + kFlierLead, stronghold.x);
    monsterSpawnPoint_Walk->SetPosition({walkX, stronghold.y});
    monsterSpawnPoint_Fly_Down->SetPosition({flyX, stronghold.y});
    monsterSpawnPoint_Fly_Up->SetPosition({flyX, monsterSpawnPoint_Fly_Up->Position().y});
}

MonsterBase* MonsterCreater::Spawn(int monsterId)
{
    MonsterBase* monster = MonsterMgr::Instance().GetMonster(monsterId);
    if (!monster)
        return nullptr;

    const cfg::LevelData& level = *monsterSpawnData;
    const auto loops = static_cast<float>(levelLoopNum);
    // Both factors grow with the loops, and life also with the wave. MulLife 0.5, two loops and a
    // wave factor of 1.5 give (0.5 * 2 + 1) * 1.5 = 3. At loop 0 only the wave factor is left.
    monster->SetLifeMul((level.MulLife * loops + 1) * level.ParamsDic.at(wave).WaveMLifeMul,
                        level.MulAttack * loops + 1);

    const bool isFlier = monster->monsterData->MonsterMoveType == cfg::MonsterMoveType::Fly;
    if (isFlier)
        FlyIn(*monster);
    Enlist(*monster);

    const Lane& lane = lanes[Utils::GetRandom(0, static_cast<int>(lanes.size()))];
    monster->node->SetParent(lane.parent.Get());
    monster->SetLayer(lane.layer);
    // FlyIn has already placed a flier and moves it from then on, so only a walker is put at the
    // height of its lane.
    if (!isFlier)
        monster->node->SetPosition({monsterSpawnPoint_Walk->Position().x, lane.SpawnHeight()});
    return monster;
}

void MonsterCreater::FlyIn(MonsterBase& flier)
{
    const float scatter = Utils::GetRandom(-1.f, 1.f);
    Node* body = flier.node;
    body->SetPosition(monsterSpawnPoint_Fly_Down->Position());
    // Drives the height alone: x is read back at each step, so the flier can advance while it
    // climbs. Both heights are read anew as well, because the spawn points move, but scatter is
    // drawn once to keep the path smooth. From 0 to 5 with a scatter of 0.5, a share of 0.5 gives
    // 2.75.
    flier.rise = Tween::Float(this, 0, 1, kRiseSeconds, [this, body, scatter](float progress) {
        const AnimationCurConfig* curves = ConfigController::Instance().GetAnimationCurConfig();
        const float share = curves ? curves->acceleration_Steep.Evaluate(progress) : progress;
        const float low = monsterSpawnPoint_Fly_Down->Position().y;
        const float high = monsterSpawnPoint_Fly_Up->Position().y + scatter;
        body->SetPosition({body->Position().x, Lerp(low, high, share)});
    });
}

void MonsterCreater::Enlist(MonsterBase& monster)
{
    monster.SetTarget(player.Get());
    // OnMonsterDead takes both handlers off again. Monsters come from a pool, and one that kept
    // them would be reported twice in its next life.
    monster.onDead.Add({this, &MonsterCreater::OnMonsterDead});
    monster.onHit.Add({this, &MonsterCreater::OnMonsterBeHit});
}

void MonsterCreater::OnMonsterBeHit(MonsterBase* monster, const Damage& damage)
{
    onOneMonsterHit(monster->OverheadPoint(), damage);
}

void MonsterCreater::OnMonsterDead(MonsterBase* monster)
{
    onOneMonsterDead(monster->node->Position());
    monster->onDead.Remove({this, &MonsterCreater::OnMonsterDead});
    monster->onHit.Remove({this, &MonsterCreater::OnMonsterBeHit});
}

void MonsterCreater::OnWaveStrongholdHit(WaveStronghold* stronghold, const Damage& damage)
{
    onOneWaveStrongholdHit(stronghold->node->Position(), damage);
}

void MonsterCreater::OnWaveStrongholdDead(WaveStronghold* stronghold)
{
    NowWaveStrongholdStartPos = player->node->Position().x;
    // Told before the wave changes, so that listeners still read the number of the wave that has
    // fallen.
    onOneWaveStrongholdDead(stronghold->node->Position());
    if (monsterSpawnData->ParamsDic.contains(wave + 1)) {
        SetWave(wave + 1);
        ApproachStrongholdOfWave();
    } else {
        onLastWaveStrongholdDead();
    }
    // The new wave's watches are already running, but none has ended yet, so this reaches only
    // monsters of the old wave.
    KillAllMonsters();
    stronghold->onHit.Remove({this, &MonsterCreater::OnWaveStrongholdHit});
    stronghold->onDead.Remove({this, &MonsterCreater::OnWaveStrongholdDead});
}

// The size is checked again before each kill, because one death may take several off the list. If
// killing index 4 of five leaves three, index 3 is skipped and index 2 comes next.
void MonsterCreater::KillAllMonsters()
{
    // From the end, because each death takes the monster off its list.
    for (const auto& [id, monsters] : MonsterMgr::Instance().GetNowActiveMonsterAll())
        for (size_t i = monsters->size(); i-- > 0;)
            if (i < monsters->size())
                (*monsters)[i]->Kill();
}
