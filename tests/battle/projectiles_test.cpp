/*
 * Fires bullets and throws grenades at scarecrows, steps the engine for a measured time, and then
 * reads the recorded hits and what is still flying. Fire and Throw take a projectile from its
 * manager's pool, place it and launch it, so tests set up their targets first. Where a test
 * launches several rounds, it clears the hits or disables the target in between, so that one round
 * cannot count towards the next.
 */
#include "battle/projectiles/bezier_movement.h"
#include "battle/projectiles/throwing_obj_mgr.h"
#include "firing_range.h"

struct ProjectilesTest : FiringRange {
    static BulletBase& Fire(const std::string& name, Vector2 from, Vector2 direction = {1, 0},
                            float range = -1, IHurt* target = nullptr)
    {
        BulletBase& bullet = *BulletMgr::Instance().GetBullet(name);
        bullet.Fire(direction, from, Damage(100, 0, nullptr), 1, range, nullptr, target);
        return bullet;
    }

    static void Throw(Vector2 from)
    {
        ThrowingObjBase& thrown = *ThrowingObjMgr::Instance().GetThrowingObj("grenade");
        thrown.node->SetPosition(from);
        thrown.Trigger(70, 0.5f);
    }
};

TEST_F(ProjectilesTest, ABulletPiercesAsOftenAsItsRowAllows)
{
    std::vector<Scarecrow*> queue;
    for (const float x : {2.f, 3.5f, 5.f, 6.5f})
        queue.push_back(&Stand({x, 0.5f}));
    Fire("Bullet_GunSkill", {0, 0.5f});
    StepSeconds(1);
    // The row allows three hits, so the dummies at 2, 3.5 and 5 each take one, and the fourth, at
    // 6.5, shows that the bullet is gone by then.
    for (size_t i = 0; i < queue.size(); ++i)
        EXPECT_EQ(queue[i]->hits, i < 3 ? std::vector{100} : std::vector<int>{}) << i;
    EXPECT_TRUE(Flying().empty());
}

TEST_F(ProjectilesTest, NoBulletSkipsTheNarrowestMonster)
{
    Scarecrow& dummy = Stand({4, 2}, {0.5f, 1});
    for (const cfg::BulletData& row : DesignTables().LB_BulletConfig.DataList()) {
        // Eight starts from 2 to 2.49 shift where each frame puts the bullet relative to a dummy
        // half a unit wide, so a bullet that jumps over it from just one offset is still caught.
        // The condition on the name skips Bullet_Saliva altogether.
        for (float start = 2; start < 2.5f && row.Name != "Bullet_Saliva"; start += 0.07f) {
            dummy.hits.clear();
            Fire(row.Name, {start, 2});
            StepSeconds(0.4f);
            EXPECT_FALSE(dummy.hits.empty()) << row.Name << " from " << start;
            // A bullet left in the air could hit the dummy after its hits are cleared and make the
            // next start pass wrongly.
            BulletMgr::Instance().RecycleAll();
        }
    }
}

TEST_F(ProjectilesTest, AShellBurstsOnTheGround)
{
    const Scarecrow& near = Stand({4.5f, 0.5f});
    const Scarecrow& far = Stand({7, 0.5f});
    const BulletBase& shell = Fire("Bullet_Shell", {3, 2}, {0, -1});
    StepSeconds(0.25f);
    // The blast deals the bullet's 100 times the row's share, cut to a whole number. It reaches
    // the dummy 1.5 units to the side but not the one 4 units away.
    EXPECT_EQ(near.hits, std::vector{static_cast<int>(100 * shell.bulletData->BoomATKPer)});
    EXPECT_TRUE(far.hits.empty());
    EXPECT_EQ(EffectsPlaying(), 1u);
    StepSeconds(3);
    EXPECT_EQ(EffectsPlaying(), 0u);
}

TEST_F(ProjectilesTest, ABulletEndsWithItsRangeOrOutOfView)
{
    const Scarecrow& dummy = Stand({4.5f, 2});
    // A range of 3 ends the flight 1.5 units short of the dummy, and running out of range must not
    // set off the blast effect.
    Fire("Bullet_Shell", {0, 2}, {1, 0}, 3);
    StepSeconds(0.3f);
    EXPECT_TRUE(Flying().empty());
    EXPECT_TRUE(dummy.hits.empty());
    EXPECT_EQ(EffectsPlaying(), 0u);

    Fire("Bullet_Flame", {0, 5});
    StepSeconds(0.9f);
    EXPECT_EQ(Flying().size(), 1u);
    StepSeconds(0.3f);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(ProjectilesTest, AHitThatEndsTheRunEndsTheFlight)
{
    Scarecrow& fort = Stand({4, 2});
    const Scarecrow& bystander = Stand({4, 3.2f});
    // The callback recycles the shell while it is still handling this very hit. The bystander is
    // 1.2 units from the fort, within the 1.5 that a shell's blast reaches in the ground test, so
    // it would be hurt if the shell went on to burst.
    fort.onHit = [] { BulletMgr::Instance().RecycleAll(); };
    Fire("Bullet_Shell", {0, 2});
    StepSeconds(0.5f);
    EXPECT_EQ(fort.hits.size(), 1u);
    EXPECT_TRUE(bystander.hits.empty());
}

TEST_F(ProjectilesTest, ARocketReachesItsTargetWithoutTurningBack)
{
    for (const Vector2 from : {kFirstBox, kTopBox}) {
        Scarecrow& target = Stand({8, 0.5f});
        const BulletBase& rocket = Fire("Bullet_Rocket", from, {1, 0}, -1, &target);
        for (int frame = 0; frame < 90 && rocket.isRun; ++frame) {
            Step();
            // A positive x keeps the nose pointing forward in every frame of the flight, also
            // while the rocket dives from the top box.
            ASSERT_GT(rocket.node->Right().x, 0);
        }
        ASSERT_FALSE(target.hits.empty());
        EXPECT_EQ(target.hits.front(), 100);
        target.node->SetActive(false);
    }
}

TEST_F(ProjectilesTest, ARocketNeverHangsInTheAir)
{
    Scarecrow& flier = Stand({5, 5});
    Fire("Bullet_Rocket", kFirstBox, {1, 0}, -1, &flier);
    // The target vanishes right after launch, so this rocket has to finish its flight without one.
    flier.node->SetActive(false);
    const BulletBase& unaimed = Fire("Bullet_Rocket", kFirstBox);
    StepSeconds(0.5f);
    // Without a target the rocket goes straight on: 6 units in half a second.
    EXPECT_NEAR(Distance(unaimed.node->Position(), kFirstBox + Vector2{6, 0}), 0, 0.3f);
    StepSeconds(1.2f);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(ProjectilesTest, ASawFromTheTopBoxDropsToTheRoad)
{
    const Scarecrow& dummy = Stand({8, 0.5f});
    Fire("Bullet_Saw", kTopBox);
    StepSeconds(1.5f);
    EXPECT_EQ(dummy.hits, std::vector{100});
}

TEST_F(ProjectilesTest, AGrenadeLandsAmongTheMonstersFromAnyHeight)
{
    Scarecrow& atPlough = Stand({2.7f, 0.5f});
    Scarecrow& atFort = Stand({5.5f, 0.5f});
    // With an extra collider on the node, the exact {70} below also shows that one blast hurts a
    // target once, however many of its colliders it touches.
    atPlough.node->Add<CircleCollider>();
    for (const float height : {1.35f, 6.f, 10.7f}) {
        Throw({0, height});
        StepSeconds(2);
        // The exchange empties the record while comparing it, so each height starts with no hits.
        EXPECT_EQ(std::exchange(atPlough.hits, {}), std::vector{70}) << height;
        EXPECT_EQ(std::exchange(atFort.hits, {}), std::vector{70}) << height;
    }
}

TEST_F(ProjectilesTest, AGrenadeTakenBackFallsSilentAndNeverBlows)
{
    const Scarecrow& dummy = Stand({3, 0.5f});
    Throw(kFirstBox);
    EXPECT_TRUE(IsSounding("grenade_fuse"));
    ThrowingObjMgr::Instance().RecycleAll();
    StepSeconds(0.5f);
    EXPECT_FALSE(IsSounding("grenade_fuse"));
    StepSeconds(2);
    EXPECT_TRUE(dummy.hits.empty());
}

TEST_F(ProjectilesTest, AMissingTemplateOrEffectIsLoggedAndSkipped)
{
    AddResource("Prefabs/Bullet/Bullet_Gun.json", "{}");
    const Scarecrow& dummy = Stand({3, 1}, {1, 2});
    Mount(kMachineGun);
    StepSeconds(1);
    EXPECT_TRUE(dummy.hits.empty());
    EXPECT_NE(BulletMgr::Instance().GetBullet("Bullet_Shell"), nullptr);
    ParticleManager::PlayAt("Nothing", {});
    const int row = DesignTables().LB_BulletConfig.GetByName("Bullet_Gun")->Id;
    EXPECT_EQ(Log::Errors(),
              (std::vector<std::string>{fmt::format("找不到子弹Bullet_Gun: lb_bulletconfig, row {}: the "
                                                    "template Prefabs/Bullet/Bullet_Gun is missing or unfit",
                                                    row),
                                        "没有Nothing此粒子或者没有SimpleParticle脚本"}));
    Log::ClearErrors();
}

TEST_F(ProjectilesTest, BezierMovementSharesItsTimeByLength)
{
    // The straight part from a to b is 2 long and the curve from b to d is 6, so of the 2 seconds
    // the line gets 0.5 and the curve 1.5. After 0.25 s the mover is halfway along the line, at
    // (1, 0). After 1.25 s it is halfway through the curve, at (2, 3).
    Node* path = Spawn(R"({"children": [{"name": "a"}, {"name": "b", "position": [2, 0]},
        {"name": "c", "position": [2, 3]}, {"name": "d", "position": [2, 6]},
        {"name": "mover", "components": {"BezierMovement": {"linearStartPoint": "a", "linearEndPoint": "b",
         "bezierControlPoint": "c", "bezierEndPoint": "d", "duration": 2}}}]})");
    BezierMovement& mover = *path->GetInTree<BezierMovement>();
    mover.Run();
    StepSeconds(0.25f);
    EXPECT_NEAR(Distance(mover.node->Position(), {1, 0}), 0, 0.1f);
    StepSeconds(1);
    EXPECT_NEAR(Distance(mover.node->Position(), {2, 3}), 0, 0.15f);
    StepSeconds(1);
    EXPECT_FALSE(mover.isRun);
}
