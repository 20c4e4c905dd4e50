/*
 * Tests the shipped monsters against the arena's target: their templates, hits and death, biting,
 * climbing, and the boss's blows. Send takes them from a pool, so several tests put a monster away
 * and check that the same object comes back without its old listeners or attack.
 */
#include "battle/monster_arena.h"
#include "battle/monsters/monster_boss.h"
#include "battle/monsters/monster_hurt_part.h"

#include <fstream>
#include <nlohmann/json.hpp>

struct MonsterTest : MonsterArena {
    void SetUp() override
    {
        // At this speed an imp walks about 2 units a second, which the distances and times below
        // count on.
        Pin("lb_monsterconfig", kImp, R"({"life": 30, "speed": 100})");
        Pin("lb_monsterconfig", kToadking, R"({"speed": 50})");
        Open();
    }
};

TEST_F(MonsterTest, EveryRowHasATemplateThatAllWeaponsCanWorkOn)
{
    for (const cfg::MonsterData& row : DesignTables().LB_MonsterConfig.DataList()) {
        MonsterBase* monster = MonsterMgr::Instance().GetMonster(row.Name);
        ASSERT_TRUE(monster) << row.Name;
        const auto colliders = monster->node->GetAllInTree<Collider>();
        // Counts the solid colliders in the whole tree: a second one, or none, fails the row.
        EXPECT_EQ(std::count_if(colliders.begin(), colliders.end(), [](auto* c) { return c->IsSolid(); }), 1);
        EXPECT_TRUE(monster->GetHurtTrans()->Get<MonsterHurtPart>()) << row.Name;
        EXPECT_EQ(monster->node->Get<MonsterBase_Vrk>()->mSkeletonAnimation->skeleton,
                  &Skeleton::Load(row.Name));
        monster->Kill();
    }
    for (const cfg::WaveStrongholdData& row : DesignTables().LB_WaveStrongholdConfig.DataList())
        EXPECT_TRUE(MonsterMgr::Instance().GetWaveStronghold(row.Name)) << row.Name;
}

TEST_F(MonsterTest, AnUnknownKeyIsLoggedAndGivesNothing)
{
    EXPECT_FALSE(MonsterMgr::Instance().GetMonster(77));
    EXPECT_FALSE(MonsterMgr::Instance().GetWaveStronghold("Castle"));
    EXPECT_THAT(Log::Errors(), testing::ElementsAre("不存在怪物77", "不存在怪物据点Castle"));
    Log::ClearErrors();
}

TEST_F(MonsterTest, ItReportsHitsThenOneDeathAndComesBackAsNew)
{
    MonsterBase* imp = Send(kImp, {20, 0.5f});
    std::string story;
    imp->onHit.Add([&](MonsterBase*, const Damage&) { story += "hit "; });
    imp->onDead.Add([&](MonsterBase*) { story += "dead "; });
    // Takes 10 off the 30 without reporting a hit. The next 20 bring the life to 0, so the story
    // is one hit and one death, and the later Hurt and Kill add nothing.
    imp->SetHealth(10);
    imp->node->Get<MonsterHurtPart>()->Hurt({20, 0, nullptr});
    imp->Hurt(Damage::max);
    imp->Kill();
    EXPECT_EQ(story, "hit dead ");
    EXPECT_FALSE(imp->node->IsActive());

    ASSERT_EQ(Send(kImp, {20, 0.5f}), imp);
    EXPECT_EQ(imp->life, 30);
    EXPECT_TRUE(imp->onHit.IsEmpty() && imp->onDead.IsEmpty());
    EXPECT_NEAR(Advance(imp, 1), 2, 0.1f);
}

TEST_F(MonsterTest, AWalkerBitesOnceASecondAndLeavesADeadTargetAlone)
{
    const MonsterBase* imp = Send(kImp, {1.7f, 0.5f});
    StepSeconds(2.5f);
    // Three bites fit into 2.5 seconds, each worth the imp's attack.
    EXPECT_EQ(rider->life, rider->maxLife - 3 * imp->attack);

    rider->Kill();
    StepSeconds(2);
    EXPECT_EQ(imp->node->Get<MonsterWithStates>()->attackArea->isRun, false);
}

/// Its bite ends with its animation, so it would wait for ever and say nothing.
TEST(MonsterWithoutItsAnimations, SaysWhichItLacksWhenItWouldPlayIt)
{
    // TestBody is pure virtual in GoogleTest, so the arena needs an empty one to be made by hand.
    // This way the changed skeleton can be added before Open.
    struct Arena : MonsterArena {
        void TestBody() override {}
    } arena;
    std::ifstream baked(TestEngine::BakedResources() + "/Skeletons/Imp.json");
    nlohmann::json skeleton = nlohmann::json::parse(baked);
    skeleton["animations"].erase("attack");
    arena.AddResource("Skeletons/Imp.json", skeleton.dump());
    arena.Open();
    arena.Send(MonsterArena::kImp, {1.7f, 0.5f});
    arena.StepSeconds(1);
    EXPECT_THAT(Log::Errors(), testing::Contains(R"(Imp has no animation "attack")"));
    Log::ClearErrors();
}

TEST_F(MonsterTest, OnlyTheLastOfAQueueClimbs)
{
    // The wall covers x from 3 to 5 and rises from the road to y = 10, so it stops the first imp
    // and the others queue up behind.
    Spawn(
        R"({"layer": "MonsterWall", "position": [4, 5], "components": {"BoxCollider": {"size": [2, 10]}}})");
    Send(kImp, {5.5f, 0.5f});
    const MonsterBase* middle = Send(kImp, {6.47f, 0.5f});
    const MonsterBase* last = Send(kImp, {7.44f, 0.5f});
    StepSeconds(0.9f);
    EXPECT_LT(middle->node->Position().y, 0.55f);
    EXPECT_GT(last->node->Position().y, 1);
}

TEST_F(MonsterTest, TheBossStrikesAllInItsReachOnceABlowAndBacksOffBetweenBlows)
{
    // It hangs just above the rider, whose top is at 1.5, so that one blow can reach both.
    const Dummy* box = Dummy::Place({0, 2.3f});
    const MonsterBase* boss = Send(kToadking, {5, 2});
    StepSeconds(2.2f);
    EXPECT_EQ(rider->hits, 1);
    EXPECT_EQ(box->hits, 1);
    // Negative, because the boss moves about one unit away from the target between blows.
    EXPECT_NEAR(Advance(boss, 1), -1, 0.15f);
    StepSeconds(3);
    EXPECT_EQ(rider->hits, 2);
}

TEST_F(MonsterTest, ABossPutAwayInMidBlowDoesNotComeBackStriking)
{
    auto* boss = Send(kToadking, {4.4f, 2})->node->Get<Monster_Boss>();
    StepSeconds(1);
    // Makes sure that the boss is put away during a blow, as the test would prove nothing
    // otherwise.
    ASSERT_TRUE(boss->attackArea->isRun);
    MonsterMgr::Instance().RecycleAll();

    ASSERT_EQ(Send(kToadking, {6, 2}), boss);
    const Dummy* box = Dummy::Place({0, 3});
    StepSeconds(1);
    // A strike left over from before would hit the box within this second.
    EXPECT_EQ(box->hits, 0);
}
