/*
 * Plays whole runs to check how the car drives, stops and slows down, and how its stack of boxes
 * settles, swaps and pays refunds. Most tests open the game, start a run with the rider's weapon
 * stopped, and step frames until a condition holds or time runs out. Expected positions are world
 * coordinates, compared with a tolerance where movement has to settle.
 */
#include "battle/battle_run.h"
#include "battle/car/car_collider.h"
#include "battle/car/map_parallax.h"
#include "battle/hud/panel_game_fail.h"
#include "battle/weapons/weapon_base.h"

namespace {

struct WagonTest : BattleRun {
    /// Starts a run in which the rider holds his fire.
    void StartUnarmed()
    {
        Start();
        // Otherwise the rider's shots could kill the monsters and strongholds that a test is
        // watching.
        logic->player->weapon->Stop();
    }

    template<class Condition>
    bool StepUntil(float seconds, Condition isMet)
    {
        // Counts 60 frames to the second, so 20 seconds are at most 1200 steps. The condition is
        // tested before each step, and once more on return to take in the last one.
        for (int frame = 0; frame < seconds * 60 && !isMet(); ++frame)
            Step();
        return isMet();
    }
};

TEST_F(WagonTest, ItStopsAtAStrongholdAndDrivesOnWhenThatFalls)
{
    Open();
    StartUnarmed();
    // Keeps the waves away, as a monster at the plough would slow the car as well.
    logic->monsterCreater->Stop();
    ASSERT_TRUE(StepUntil(60, [&] { return logic->car->speedLerp < 0.001f; }));
    // The car has to halt about 7.5 units short of the stronghold.
    EXPECT_NEAR(logic->monsterCreater->nowWaveStronghold->node->Position().x - logic->carPos().x, 7.5f, 0.3f);
    FellStronghold();
    StepSeconds(0.5f);
    EXPECT_GT(logic->car->speedLerp, 0.9f);
}

TEST_F(WagonTest, EachMonsterAtThePloughTakesAThirdOfItsSpeed)
{
    Open();
    StartUnarmed();
    logic->monsterCreater->Stop();
    MonsterBase* imp = logic->monsterCreater->Spawn(1);
    ASSERT_TRUE(StepUntil(20, [&] { return logic->car->speedMul < 1; }));
    // There is a single monster, so one cut of 0.33 from 1 leaves 0.67.
    EXPECT_FLOAT_EQ(logic->car->speedMul, 0.67f);
    imp->Kill();
    Step(3);
    EXPECT_EQ(logic->car->speedMul, 1);
}

TEST_F(WagonTest, OnceTheBossHasTouchedItTheCarStandsForTheRestOfTheRun)
{
    Open(LevelEnum::Boss);
    StartUnarmed();
    const Car& car = *logic->car;
    const CarCollider& trigger = *Find("carCollider_Boss")->Get<CarCollider_Boss>();
    MonsterBase* imp = logic->monsterCreater->Spawn(1);
    // The imp gets the boss's layer and a place at the trigger, to show that the layer alone does
    // not make it count.
    imp->SetLayer("Boss");
    imp->node->SetPosition(trigger.node->Position() + Vector2{2, 1});
    Step(5);
    EXPECT_TRUE(trigger.colliders.empty()) << "only the boss counts";
    EXPECT_EQ(car.speedMul, 1);
    imp->Recycle();

    ASSERT_TRUE(StepUntil(60, [&] { return !trigger.colliders.empty(); }));
    Step();
    // Takes the boss out of the trigger. The car must stay put even so, which shows that the stop
    // does not depend on lasting contact.
    logic->monsterCreater->TryGetNowBoss()->node->SetActive(false);
    StepSeconds(1);
    ASSERT_TRUE(trigger.colliders.empty());
    const float x = car.node->Position().x;
    StepSeconds(3);
    EXPECT_NEAR(car.node->Position().x, x, 0.01f);
    EXPECT_EQ(car.speedMul, 0);

    // The halt lasts for one run only: after the reset the same car has to pick up speed again.
    logic->ForceReset();
    StartUnarmed();
    StepSeconds(1);
    EXPECT_GT(car.speedLerp, 0.9f) << "the next run drives again";
}

TEST_F(WagonTest, AnUndefendedRunEndsWithNoBoxAndWithAFullStack)
{
    // Each round opens the game anew. Bare boxes give no defence, so both runs must reach the fail
    // window within 240 game seconds.
    for (const int boxes : {0, 6}) {
        Open();
        for (int i = 0; i < boxes; ++i)
            AddBoxes({kNoWeapon});
        StartUnarmed();
        EXPECT_TRUE(StepUntil(240, [] { return Panel_GameFailHelper::IsShown(); })) << boxes;
    }
}

TEST_F(WagonTest, TheStackSettlesOnALostBoxAndIsWholeForTheNextRun)
{
    Open();
    AddBoxes({kNoWeapon, kNoWeapon, kNoWeapon});
    // Reads the third box, the rider and the umbrella afresh at each call. The third box is the
    // one to watch because the rounds below kill only the first or the second.
    const auto heights = [&] {
        return std::vector{Box(2).boxHurt->node->Position().y, logic->playerPos().y,
                           Find("umbrellaTrans")->Position().y};
    };
    const auto areNear = [](std::vector<float> expected) {
        return testing::Pointwise(testing::FloatNear(0.1f), expected);
    };
    int losses = 0;
    // Added once for both rounds, so one loss in each run makes 2.
    logic->car->onOneBoxDead.Add([&] { ++losses; });

    for (const size_t doomed : {0, 1}) {
        Start();
        StepSeconds(2);
        EXPECT_THAT(heights(), areNear({5.25f, 6.03f, 6.03f}));
        Box(doomed).boxHurt->Kill();
        StepSeconds(2);
        // Everything above the lost box drops by one box height: 5.25 - 1.56 = 3.69 and 6.03 -
        // 1.56 = 4.47. The next round expects the full heights again.
        EXPECT_THAT(heights(), areNear({3.69f, 4.47f, 4.47f}));
        EXPECT_NEAR(logic->playerPos().x, logic->carPos().x, 0.01f);
        logic->ForceReset();
    }
    EXPECT_EQ(losses, 2) << "a box that survived a run must report its death once";
}

TEST_F(WagonTest, ADraggedBoxSwapsSlotsAndStaysUnderTheFinger)
{
    Open();
    AddBoxes({kMachineGun, kNoWeapon});
    // The reference follows the box and not the slot, which is why it can be compared with Box(1)
    // after the swap.
    BoxScene& dragged = Box(0);
    // A height of 4 is close to the second slot at 3.69, so the boxes change places while the
    // dragged one stays at 4.
    const Vector2 finger{1, 4};
    Stack().moveBoxTarget = &dragged;
    Stack().StartBoxMove();
    dragged.boxObj->SetPosition(finger);
    Stack().MoveBox();
    EXPECT_EQ(&Box(1), &dragged);
    EXPECT_LT(Distance(dragged.boxObj->Position(), finger), 0.001f);
    // The level's data must be reordered along with the scene.
    EXPECT_EQ(Level().boxClassDatas.back(), dragged.boxClassData);

    Stack().EndBoxMove();
    // Only the release snaps the box into its slot.
    EXPECT_NEAR(dragged.boxObj->Position().y, 3.69f, 0.001f);
    EXPECT_EQ(dragged.boxHurt->node->Layer(), Layers::Named("Player"));

    const int refund = dragged.boxClassData->GetGold();
    Stack().RemoveBox(&dragged);
    // Removing the same box again must not pay the refund twice.
    Stack().RemoveBox(&dragged);
    EXPECT_EQ(Level().gold, refund);
}

TEST_F(WagonTest, ALayerRepeatsAndIsInPlaceRightAfterTheCarJumps)
{
    Open();
    const Node* layer = Spawn(R"({"components": {"MapParallax": {"parallaxEffect": 0.5, "mapLength": 20}}})");
    Step();
    // The layer moves at half the car's speed and is shifted by whole lengths of 20 to stay near
    // it. At 42 that is 21 + 20 = 41; at 202 it is 101 + 5 * 20 = 201, all within one frame. The
    // last pair checks the way back.
    for (const auto& [carX, layerX] : {std::pair{30.f, 15.f}, {42.f, 41.f}, {202.f, 201.f}, {0.f, 0.f}}) {
        logic->car->node->SetPosition({carX, 0});
        Step();
        EXPECT_FLOAT_EQ(layer->Position().x, layerX);
    }
}

} // namespace
