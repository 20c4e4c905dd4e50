/*
 * Mounts real weapons before scarecrows and checks their damage, firing rhythm, choice of target,
 * skills, stopping and looks. Time moves only through the step calls, so many checks sit just
 * before or just after the moment at which something is due. Targeting tests give the finder a few
 * frames before reading its target. Loops that mount several weapons stop them and disable their
 * dummies before going on, so that the rounds stay apart.
 */
#include "battle/monsters/monster_mgr.h"
#include "battle/weapons/chainsaw.h"
#include "battle/weapons/guns/shoot_gun.h"
#include "battle/weapons/guns/sweeping_gun.h"
#include "battle/weapons/weapon_target_finder.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/draw/camera.h"
#include "firing_range.h"
#include "framework/core/game_input_mgr.h"

struct WeaponsTest : FiringRange {
    // The cast is unchecked: the prefab has to carry a ShootGun.
    static ShootGun& MountRiderGun()
    {
        const WeaponBaseData data(7, DesignTables().LB_PlayerWeaponConfig.DataList().front());
        return static_cast<ShootGun&>(Mount("Prefabs/PlayerWeapons/RiderGun", data, kFirstBox));
    }

    static bool IsOutlined(const WeaponBase& weapon)
    {
        return weapon.node->GetInTree<Renderer>()->material.outline;
    }
};

TEST_F(WeaponsTest, EveryWeaponHitsWithItsAttackAndItsSkill)
{
    for (const cfg::WeaponData& row : DesignTables().LB_WeaponConfig.DataList()) {
        SCOPED_TRACE(row.Name);
        Scarecrow& dummy = Stand({3.2f, 1}, {1.4f, 2});
        WeaponBase& weapon = Mount(row.Id);
        StepSeconds(3);
        ASSERT_FALSE(dummy.hits.empty());
        EXPECT_EQ(dummy.hits.front(), 100);

        // The rocket weapon is checked for its attack only and sits out the skill part.
        if (row.Id != kRocket) {
            weapon.UseSkill();
            StepSeconds(0.3f);
            dummy.hits.erase(dummy.hits.begin());
            StepSeconds(2);
            EXPECT_GT(std::ranges::count(dummy.hits, weapon.GettSkillAttackHurt()), 0);
        }
        weapon.Stop();
        dummy.node->SetActive(false);
        BulletMgr::Instance().RecycleAll();
    }
}

TEST_F(WeaponsTest, StatsDropTheirFractions)
{
    WeaponBaseData data = DataOf(kMachineGun, 7);
    data.energyConsume = 10;
    data.shootRange = kUnlimitedRange;
    WeaponBase& gun = Mount("Prefabs/Weapons/MachineGun", data, kFirstBox);
    gun.AddAttack_Percent(0.5f);
    gun.ReduceEnergyConsume_Percent(0.25f);
    gun.AddShootRange(0.5f);
    gun.AddDamageBoost_Percent(0.25f);
    gun.AddDamageBoost_NormalAttack_Percent(1);
    // Half more than 7 is 10.5 and reads 10. A quarter off 10 energy is 7.5 and reads 8. The
    // unlimited range stays as it is whatever is added. The normal hit is 10 × 1.25 × 2 = 25, so
    // the two boosts multiply; added together they would give 22.5.
    EXPECT_EQ(gun.attack(), 10);
    EXPECT_EQ(gun.energyConsume(), 8);
    EXPECT_EQ(gun.shootRange(), kUnlimitedRange);
    EXPECT_EQ(gun.GetAttackHurt_Normal(), 25);
    EXPECT_EQ(gun.GetAttack_Calculate(10), 22);
}

TEST_F(WeaponsTest, AGunFiresInBursts)
{
    WeaponBaseData data = DataOf(kMachineGun);
    data.shootSpeed = 2;
    data.shootDuration = 1.25f;
    data.shootCooldown = 2;
    const Scarecrow& wall = Stand({1.7f, 2}, {1, 4});
    auto& gun = static_cast<GunBasic&>(Mount("Prefabs/Weapons/MachineGun", data, kFirstBox));
    // Two shots a second put the shots at 0.5 and 1.0. The burst ends at 1.25 and the cooldown at
    // 3.25, so at 3.15 there are two hits. The timer had already run 0.25 past the second shot,
    // which puts the third at 3.5, before the check at 3.75.
    StepSeconds(0.45f);
    EXPECT_EQ(wall.hits.size(), 0u);
    StepSeconds(2.7f);
    EXPECT_EQ(wall.hits.size(), 2u);
    EXPECT_EQ(gun.State(), WeaponState::Cooldown);
    // The shot timer goes on from where the last burst left it.
    StepSeconds(0.6f);
    EXPECT_EQ(wall.hits.size(), 3u);
}

TEST_F(WeaponsTest, TheFinderTakesTheNearestFoeInView)
{
    const WeaponTargetFinder& finder = *Mount(kCannon).targetFinder;
    Stand({11, 0.5f});
    Stand({2, 0.5f}).side = HurtEnum::Player;
    Step(3);
    // Neither stand may be taken: one is too far out, and the nearer one is on the player's side.
    EXPECT_FALSE(finder.target);

    Scarecrow& far = Stand({7, 0.5f});
    Scarecrow& near = Stand({4, 0.5f});
    Step(3);
    EXPECT_EQ(finder.target.Get(), &near);
    near.Kill();
    Step(3);
    EXPECT_EQ(finder.target.Get(), &far);
    far.node->SetActive(false);
    // One frame is enough here, unlike the three given for a new choice: a foe that has left the
    // scene must not stay the target.
    Step();
    EXPECT_FALSE(finder.target);
}

TEST_F(WeaponsTest, TheFinderTakesTheNearestThatCountsInsideItsRangeOnly)
{
    const WeaponTargetFinder& finder = *Mount(kCannon).targetFinder;
    // Its range begins half a unit behind the gun; this one stands just past that.
    Stand({-1.05f, 0.5f});
    // Every other stand has one reason to lose: behind the range, killed, on the player's side, or
    // farther off. The right one is neither the first nor the last to be placed, so the order of
    // placing cannot explain the choice.
    Stand({1, 0.5f}).Kill();
    Stand({1.5f, 0.5f}).side = HurtEnum::Player;
    Stand({6, 0.5f});
    const Scarecrow& nearest = Stand({3, 0.5f});
    Stand({8, 0.5f});
    Step(3);
    EXPECT_EQ(finder.target.Get(), &nearest);
}

TEST_F(WeaponsTest, AFoeJustAsNearDoesNotTakeTheTarget)
{
    for (const bool isUpperFirst : {true, false}) {
        SCOPED_TRACE(isUpperFirst);
        // Three by four and four by three from the gun, exactly. Both stand from the start, so that the
        // search meets them in the same order whichever comes to life first.
        WeaponBase& weapon = Mount(kCannon, {}, {0, 2});
        Scarecrow* upper = &Stand({3, 6});
        Scarecrow* lower = &Stand({4, 5});
        Scarecrow& first = isUpperFirst ? *upper : *lower;
        Scarecrow& second = isUpperFirst ? *lower : *upper;
        // While the second is down, the first becomes the target. When it stands up again at the
        // same distance of 5, the target must stay. Running both ways round rules out that the
        // order of the search decides.
        second.Kill();
        Step(2);
        second.isStanding = true;
        Step(3);
        EXPECT_EQ(weapon.targetFinder->target.Get(), &first);
        weapon.Stop();
        first.node->SetActive(false);
        second.node->SetActive(false);
    }
}

/// Runs `change` once, right after the finder on its node has weighed the crowd.
struct AfterTheFinder : Component {
    std::function<void()> change;

    void TriggerChecked() override
    {
        // The exchange empties the member before the call, so the change runs once and the test's
        // loop, which waits for it to be empty, ends.
        if (change)
            std::exchange(change, nullptr)();
    }
};

TEST_F(WeaponsTest, EachFinderWeighsTheCrowdAsItIsAtItsOwnTurn)
{
    // After a step the low gun weighs the crowd, then something changes, and then the top gun weighs it. Each
    // gun has a favourite of its own: the top gun's is the high one, unless the change takes that away.
    struct Case {
        const char* change;
        std::function<void(Scarecrow& low, Scarecrow& high)> make;
        // When false, the top gun is expected to take the low scarecrow instead.
        bool isHighTaken;
    };
    const Case cases[] = {
        {"none", [](Scarecrow&, Scarecrow&) {}, true},
        {"the high one walks away",
         [](Scarecrow&, Scarecrow& high) {
             high.node->SetPosition({8, -6});
         },
         false},
        {"the low one walks up to the top gun",
         [](Scarecrow& low, Scarecrow&) {
             low.node->SetPosition({1, 9.5f});
         },
         false},
        {"the high one's aim drops",
         [](Scarecrow&, Scarecrow& high) {
             high.aim->SetPosition({8, -6});
         },
         false},
        {"the low one's aim rises",
         [](Scarecrow& low, Scarecrow&) {
             low.aim->SetPosition({1, 9.5f});
         },
         false},
        {"the high one can be no target", [](Scarecrow&, Scarecrow& high) { high.Kill(); }, false},
        {"the high one is gone", [](Scarecrow&, Scarecrow& high) { high.node->SetActive(false); }, false},
    };
    for (const auto& [change, make, isHighTaken] : cases) {
        SCOPED_TRACE(change);
        Scarecrow* const crowd[] = {&Stand({4, 1}), &Stand({6, 9})};
        // The aim is a child node: it follows when the scarecrow moves but can also be moved
        // alone. The cases need both, to show that the finder goes by the aim.
        for (Scarecrow* one : crowd)
            one->aim = Node::Create("aim", one->node);
        WeaponBase& lowGun = Mount(kCannon);
        WeaponBase& topGun = Mount(kCannon, {}, kTopBox);
        // Added after the finder on the same node, so its turn comes once the low gun has weighed
        // the crowd and before the top gun does.
        auto& between = *lowGun.targetFinder->node->Add<AfterTheFinder>();
        between.change = [&] {
            EXPECT_FALSE(topGun.targetFinder->target) << "the top gun weighed first";
            make(*crowd[0], *crowd[1]);
        };
        // The loop ends with the very step in which the change ran, so the checks below see each
        // gun's choice from that step. The low gun still holds what it chose before the change.
        while (between.change)
            Step();
        EXPECT_EQ(lowGun.targetFinder->target.Get(), crowd[0]);
        EXPECT_EQ(topGun.targetFinder->target.Get(), crowd[isHighTaken ? 1 : 0]);
        lowGun.Stop();
        topGun.Stop();
        for (Scarecrow* one : crowd)
            one->node->SetActive(false);
    }
}

TEST_F(WeaponsTest, AJetBurnsEveryoneInItsFlame)
{
    const Scarecrow* burning[] = {&Stand({3.2f, 1}, {1.4f, 2}), &Stand({5.5f, 1}, {1.4f, 2}),
                                  &Stand({7.5f, 1}, {1.4f, 2})};
    const Scarecrow& above = Stand({5.5f, 7});
    WeaponBase& weapon = Mount(kFlamethrower);
    weapon.UseSkill();
    StepSeconds(1);
    // More than one skill hit on each of the three shows that the flame goes through the first and
    // keeps burning. The dummy high above shows that it stays narrow.
    for (const Scarecrow* dummy : burning)
        EXPECT_GT(std::ranges::count(dummy->hits, weapon.GettSkillAttackHurt()), 1);
    EXPECT_TRUE(above.hits.empty());
}

TEST_F(WeaponsTest, TheRiderPrefersAStronghold)
{
    const WeaponTargetFinder& finder = *MountRiderGun().targetFinder;
    Scarecrow& monster = Stand({3, 0.5f});
    Step(3);
    EXPECT_EQ(finder.target.Get(), &monster);

    WaveStronghold* fort = MonsterMgr::Instance().GetWaveStronghold(1);
    // The fort is more than twice as far away as the monster that is already the target, so taking
    // it cannot be a matter of distance.
    fort->node->SetPosition({7.5f, 0});
    fort->node->SetLayer(Layers::Named("Stronghold"));
    Step(5);
    EXPECT_EQ(finder.target.Get(), fort);
}

TEST_F(WeaponsTest, TheRiderFiresAtTheFingerWithNoFoeInReach)
{
    // The node is inactive and the test fills in the drag by hand. The finger is put 4 right and 4
    // up of the gun, which is where the 45 degrees below come from.
    auto* drag = Spawn(R"({"active": false})")->Add<G_ScreenDragInput>();
    GameInputMgr::Instance().SetScreenDragInput(drag);
    drag->isDraging = true;
    drag->lastDragPos = Camera::Main()->WorldToScreen(kFirstBox + Vector2{4, 4});
    ShootGun& gun = MountRiderGun();
    Step(5);
    // In automatic mode a finger on the screen does not make the gun fire while there is no foe.
    EXPECT_EQ(gun.State(), WeaponState::Stay);

    int shots = 0;
    gun.onShoot().Add([&] { ++shots; });
    gun.SetAuto_Man(false);
    // Stops at the first shot, so the five bullets counted below all belong to that one.
    for (int frame = 0; frame < 300 && shots == 0; ++frame)
        Step();
    EXPECT_NEAR(gun.trans_GunPoint->Rotation(), 45, 1);
    EXPECT_TRUE(gun.img_Collimation->IsActive());
    EXPECT_EQ(Flying().size(), 5u);
}

TEST_F(WeaponsTest, ASweepStartsOnTheGroundAndEndsByItself)
{
    auto& gun = static_cast<SweepingGun&>(Mount(kMachineGun));
    const Vector2 resting = gun.trans_SkillStart->LocalPosition();
    gun.UseSkill();
    EXPECT_NEAR(gun.trans_SkillStart->Position().y, 0, 0.02f);
    // The sweep lasts 4 seconds: still going at 3.9 and over at 4.1, with no call to end it.
    StepSeconds(3.9f);
    EXPECT_EQ(gun.State(), WeaponState::Skilling);
    StepSeconds(0.2f);
    EXPECT_EQ(gun.State(), WeaponState::Stay);

    gun.node->SetPosition({0, 11});
    gun.UseSkill();
    // From this height the start of the sweep must be back at its resting place, not where the
    // first sweep had put it on the ground.
    EXPECT_EQ(gun.trans_SkillStart->LocalPosition(), resting);
}

TEST_F(WeaponsTest, AStoppedWeaponIgnoresItsSkill)
{
    const Scarecrow& dummy = Stand({3.2f, 1}, {1.4f, 2});
    for (const int id : {kMachineGun, kFlamethrower, kChainsaw}) {
        WeaponBase& weapon = Mount(id);
        weapon.Stop();
        weapon.UseSkill();
        // The cast gives null for a weapon that is no GunBasic, and then only the shared checks on
        // hits and sounds after the loop apply.
        if (const auto* gun = dynamic_cast<GunBasic*>(&weapon)) {
            EXPECT_EQ(gun->State(), WeaponState::Stay);
        }
    }
    StepSeconds(1);
    EXPECT_TRUE(dummy.hits.empty());
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(WeaponsTest, StoppingAFlamethrowerEndsItsZoneAndItsSound)
{
    const Scarecrow& dummy = Stand({3.2f, 1}, {1.4f, 2});
    WeaponBase& weapon = Mount(kFlamethrower);
    weapon.UseSkill();
    StepSeconds(0.5f);
    const size_t hits = dummy.hits.size();
    ASSERT_GT(hits, 0u);
    ASSERT_TRUE(IsSounding("flame_skill"));
    weapon.Stop();
    StepSeconds(2);
    // The count taken before Stop must not grow in the next two seconds, so the burning zone has
    // to end together with the weapon.
    EXPECT_EQ(dummy.hits.size(), hits);
    EXPECT_FALSE(IsSounding("flame_skill"));
}

TEST_F(WeaponsTest, TheChainsawThrowsItsBladesUntilItIsStopped)
{
    auto& saw = static_cast<Chainsaw&>(Mount(kChainsaw));
    saw.AddChainsawNum(2);
    saw.UseSkill();
    StepSeconds(0.5f);
    // One blade by default and two added make three. The outline is still on at 0.5 s and gone by
    // 0.7.
    EXPECT_EQ(Flying().size(), 3u);
    EXPECT_TRUE(IsOutlined(saw));
    StepSeconds(0.2f);
    EXPECT_FALSE(IsOutlined(saw));

    // Clears the first three blades so that the last count is about the second throw alone.
    BulletMgr::Instance().RecycleAll();
    saw.UseSkill();
    saw.Stop();
    EXPECT_FALSE(IsOutlined(saw));
    StepSeconds(0.5f);
    // The first blade leaves at once and flies on, while Stop cancels the two that were still to
    // follow.
    EXPECT_EQ(Flying().size(), 1u);
}

TEST_F(WeaponsTest, TheChainsawCutsOnlyMonstersOnceABeat)
{
    const Scarecrow& monster = Stand({2.6f, 0.5f});
    Scarecrow& neutral = Stand({1.6f, 2});
    // This one stands nearer than the monster, so staying unhurt is down to its side and not its
    // distance.
    neutral.side = HurtEnum::Everything;
    Mount(kChainsaw);
    StepSeconds(2.05f);
    EXPECT_EQ(monster.hits.size(), 9u);
    EXPECT_TRUE(neutral.hits.empty());
}

TEST_F(WeaponsTest, StagesOutOfRangeStillHaveALook)
{
    WeaponBase& gun = Mount(kMachineGun);
    WeaponBase& rocket = Mount(kRocket);
    auto& saw = static_cast<Chainsaw&>(Mount(kChainsaw));
    // Stages 0 and 7 lie outside the range. The machine gun and the chainsaw fall back to the
    // nearest end, stage1 or stage5, whereas the rocket weapon shows r5 for both.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "stage1", "r5"}, {3, "stage3", "r3"}, {7, "stage5", "r5"}};
    for (const auto& [stage, skin, rocketSkin] : cases) {
        for (WeaponBase* weapon : std::initializer_list<WeaponBase*>{&gun, &rocket, &saw})
            weapon->SetData(DataOf(weapon->id, 1, stage));
        EXPECT_EQ(gun.node->GetInTree<SkeletonAnimation>()->SkinName(), skin);
        EXPECT_EQ(rocket.node->GetInTree<SkeletonAnimation>()->SkinName(), rocketSkin);
        EXPECT_EQ(saw.nowSkin->name, skin);
        // Exactly one body may be active, so changing the stage has to hide the previous one as
        // well as show the new one.
        EXPECT_EQ(std::ranges::count_if(saw.skins, [](const Ref<Node>& body) { return body->IsActive(); }),
                  1);
    }
}
