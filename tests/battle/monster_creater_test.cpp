/*
 * Runs the spawner on a level made by hand: AddWave adds waves, and Run hands over the level with
 * its loop and mode. The tests then let time pass or fell strongholds and look at the monsters on
 * the road, the events and the progress. SetUp builds its own rider of type Player and does not
 * call Open, so the arena's dummy target stays null here.
 */
#include "battle/car/player.h"
#include "battle/effects/particle_manager.h"
#include "battle/monster_arena.h"
#include "battle/monsters/monster_creater.h"
#include "engine/draw/camera.h"
#include "engine/resources/resources.h"

struct MonsterCreaterTest : MonsterArena {
    static constexpr int kFlitter = 8;

    MonsterCreater* spawner = nullptr;
    Player* player = nullptr;
    cfg::LevelData level;
    int deaths = 0;

    void SetUp() override
    {
        // Without speed the imps stay where they appear, so their place can be checked later. The
        // pins come before Restart.
        Pin("lb_monsterconfig", kImp,
            R"({"life": 30, "speed": 0, "LB_HurtData": {"damage": 3, "impactForce": 0}})");
        Pin("lb_monsterconfig", kToadking, R"({"life": 1000})");
        Restart();
        StartRoutine(nullptr, ParticleManager::Instance().InitData());
        Step(10);
        spawner = Instantiate(Resources::Template("Prefabs/Battle")->GetInTree<MonsterCreater>());
        player = Node::Create("rider")->Add<Player>();
        player->isAlive = true;
        spawner->InitSet(player, Node::Create("camera")->Add<Camera>(), nullptr);
        spawner->Init();
        spawner->onOneMonsterDead.Add([this](Vector2) { ++deaths; });

        level.LevelDis = 200;
        level.BossId = kToadking;
        level.MulLife = 0.5f;
        level.MulAttack = 1;
    }

    void AddWave(float share, std::initializer_list<int> monsterIds)
    {
        cfg::SingleMSpawnData wave;
        // The share of the level's length at which the stronghold stands: 0.5 of 200 puts it at x
        // = 100.
        wave.WaveChangePoint = share;
        wave.WaveMLifeMul = 1.5f;
        wave.WaveStrongholdID = 1;
        wave.WaveStrongLife = 100;
        for (const int id : monsterIds) {
            wave.WaveMSpawn.emplace_back().MonsterId = id;
            // Monsters per second, not seconds between them: the first comes after half a second.
            wave.WaveMSpawn.back().Monsterinterval = 2;
        }
        level.ParamsDic.Add(static_cast<int>(level.ParamsDic.size()) + 1, wave);
    }

    void Run(LevelEnum mode = LevelEnum::Common, int loop = 0)
    {
        spawner->SetData(loop, &level, mode);
        spawner->Refresh();
        spawner->Run();
    }

    std::vector<MonsterBase*> OnTheRoad() { return spawner->node->GetAllInTree<MonsterBase>(); }
};

TEST_F(MonsterCreaterTest, MonstersComeAtTheirRateFromBeyondTheViewScaledByLoopAndWave)
{
    AddWave(0.5f, {77, kImp});
    Run(LevelEnum::Common, 2);
    EXPECT_EQ(spawner->nowWaveStronghold->node->Position().x, 100);
    // Loop 2 with MulLife 0.5 doubles the 100: 1 + 0.5 * 2 = 2. The wave's own factor of 1.5 is
    // not applied to the stronghold.
    EXPECT_EQ(spawner->nowWaveStronghold->life, 200);
    StepSeconds(0.6f);
    ASSERT_EQ(OnTheRoad().size(), 1u);
    // 30 * 2 for the loop * 1.5 for the wave. The attack is 3 * (1 + 1 * 2) = 9, without the
    // wave's factor.
    EXPECT_EQ(OnTheRoad()[0]->life, 90);
    EXPECT_EQ(OnTheRoad()[0]->attack, 9);
    EXPECT_NEAR(OnTheRoad()[0]->node->Position().x, 11, 0.01f);

    StepSeconds(2);
    spawner->Stop();
    StepSeconds(2);
    // Five came in the first 2.6 seconds, at 0.5, 1, 1.5, 2 and 2.5, and none after Stop. The
    // unknown 77 is logged once and does not hold up the imps.
    EXPECT_EQ(OnTheRoad().size(), 5u);
    EXPECT_THAT(Log::Errors(), testing::ElementsAre("不存在怪物77"));
    Log::ClearErrors();
}

TEST_F(MonsterCreaterTest, AFallenStrongholdClearsTheRoadAndTheLastOneEndsTheLevel)
{
    AddWave(0.5f, {kImp, kFlitter});
    AddWave(1, {kImp});
    int ends = 0;
    spawner->onLastWaveStrongholdDead.Add([&] { ++ends; });
    Run();
    StepSeconds(1.2f);
    spawner->nowWaveStronghold->Hurt(Damage::max);
    // Two imps and two flitters were out after 1.2 seconds, and the fall of the stronghold kills
    // them.
    EXPECT_EQ(deaths, 4);
    EXPECT_EQ(spawner->wave, 2);
    EXPECT_EQ(ends, 0);

    StepSeconds(0.7f);
    EXPECT_EQ(OnTheRoad().size(), 1u);
    spawner->nowWaveStronghold->Hurt(Damage::max);
    EXPECT_EQ(ends, 1);
}

TEST_F(MonsterCreaterTest, ABossLevelHasOnlyItsBoss)
{
    AddWave(1, {kImp});
    Run(LevelEnum::Boss, 2);
    StepSeconds(2);
    EXPECT_THAT(OnTheRoad(), testing::ElementsAre(spawner->TryGetNowBoss()));
    EXPECT_EQ(spawner->TryGetNowBoss()->life, 2000);
    // SetHealth takes the amount off the life, so 2000 kills this boss.
    spawner->TryGetNowBoss()->SetHealth(2000);
    EXPECT_EQ(deaths, 1);
}

TEST_F(MonsterCreaterTest, AFliersRiseEndsWithItsLife)
{
    AddWave(1, {});
    Run();
    Step();
    MonsterBase* flier = spawner->Spawn(kFlitter);
    const MonsterBase* survivor = spawner->Spawn(kFlitter);
    StepSeconds(1);
    flier->Kill();
    // The pool returns the flier killed in mid rise. If its old rise went on, it would be pulled
    // away from y = 20, while the survivor does reach its height of about 6.
    ASSERT_EQ(MonsterMgr::Instance().GetMonster(kFlitter), flier);
    flier->node->SetPosition({50, 20});
    StepSeconds(3.1f);
    EXPECT_NEAR(flier->node->Position().y, 20, 0.5f);
    EXPECT_NEAR(survivor->node->Position().y, 6, 1.1f);
}

TEST_F(MonsterCreaterTest, ProgressIsAlwaysANumberAndStandsStillWhileTheRiderIsDead)
{
    EXPECT_EQ(spawner->GetNowWaveStrongholdCompletedRatio(), 0);
    // This first stronghold stands at x = 0, so the way to it has no length. The ratio must be 1
    // there and not the result of dividing by zero.
    AddWave(0, {});
    AddWave(1, {});
    Run();
    EXPECT_EQ(spawner->GetNowWaveStrongholdCompletedRatio(), 1);

    spawner->nowWaveStronghold->Kill();
    player->node->SetPosition({50, 0});
    // The second stretch runs from 0 to 200, so x = 50 is a quarter of it. After Stop, x = 100
    // would make it 0.5, but the ratio has to stay.
    EXPECT_EQ(spawner->GetNowWaveStrongholdCompletedRatio(), 0.25f);
    spawner->Stop();
    player->node->SetPosition({100, 0});
    EXPECT_EQ(spawner->GetNowWaveStrongholdCompletedRatio(), 0.25f);
}
