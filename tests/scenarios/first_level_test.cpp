/*
 * Plays a first level from an empty save to a win that is kept, checks that a run repeats for the
 * same seed and touches, and looks at the battle display. The steps of FirstLevel depend on their
 * order: EarnGold brings the gold that BuildTheStack spends, LoseTheLowerBox loses one of the two
 * boxes left by it, and FightBackAndWin ends that same run. Replay turns each run into a log and
 * compares the logs as strings.
 */
#include "scenarios/battle_scenario.h"

#include <fmt/core.h>

using testing::ElementsAre;

namespace {

/// The chapters of a new player's first level.
struct FirstLevel : BattleScenario {
    void EarnGold()
    {
        Tap("StartBtn");
        const int first = Lose();
        ASSERT_GT(first, 0);
        EXPECT_EQ(Gold(), first);

        Tap("StartBtn");
        const int second = Lose("ADBtn");
        ASSERT_GT(second, 0);
        // The number returned for the second run is the single amount, and ADBtn pays it twice: 30
        // and then 40 make 110.
        EXPECT_EQ(Gold(), first + 2 * second);
    }

    /// Leaves a bare box below a sturdy one with a machine gun.
    void BuildTheStack()
    {
        const int gold = Gold();
        // Five payments of one price each: a box, its gun, a level while it is still the only box,
        // then two bare boxes. That is why the levels read 2, 1, 1.
        for (const char* button : {"BuyBoxBtn", "WeaponBuy1/Btn", "BoxInfoImg", "BuyBoxBtn", "BuyBoxBtn"})
            Tap(button);
        EXPECT_EQ(Gold(), gold - 5 * kPrice);
        EXPECT_THAT(BoxLevels(), ElementsAre(2, 1, 1));

        Touch(TouchPhase::Began, Get("@BoxItemUI[2]").screen);
        const Vector2 bin = Get("Panel_BoxRecycle/Recycle").screen;
        Touch(TouchPhase::Moved, bin);
        Touch(TouchPhase::Ended, bin);
        Step(2);
        // The bin gives back the price of one bare box, so five prices spent become four.
        EXPECT_EQ(Gold(), gold - 4 * kPrice);

        // Dropped a little above the other box, the level 2 box changes places with it, and the
        // bare one is then at the bottom.
        Drag(Get("@BoxItemUI[0]").screen, Get("@BoxItemUI[1]").screen + Vector2{0, 40});
        Step(30);
        EXPECT_THAT(BoxLevels(), ElementsAre(1, 2));
    }

    /// Holds the rider's fire on the sky, so that the imps get through.
    void LoseTheLowerBox()
    {
        // Deck and seat are measured while both boxes stand, for comparison after the fall.
        const float deck = LowestBox().world.y;
        const float seat = Get("@Player").world.y;
        const Vector2 sky{700, 1600};
        Touch(TouchPhase::Began, {700, 1200});
        Touch(TouchPhase::Moved, sky);
        Step(2);
        const Vector2 gun = Get("@Player/trans_GunPoint").screen;
        // Compares two directions of length 1, so a distance of 0.05 allows about three degrees
        // between the crosshair and the finger as seen from the gun.
        EXPECT_LT(Distance((Get("crosshair").screen - gun).Normalized(), (sky - gun).Normalized()), 0.05f);

        Until("a box is lost", [this] { return Count("@BoxHurt") == 1; });
        // Gives the upper box time to come down. It must then stand where the lower one stood,
        // with the rider one box height, 1.56, lower than before.
        Step(60);
        EXPECT_NEAR(LowestBox().world.y, deck, 0.1);
        EXPECT_NEAR(Get("@Player").world.y, seat - 1.56, 0.1);
        // The finger stays down until here, because letting go earlier would end the aim at the
        // sky.
        Touch(TouchPhase::Ended, sky);
        Step(2);
        EXPECT_FALSE(Shows("crosshair"));
    }

    void FightBackAndWin()
    {
        Spend("@SingleSkillLoader");
        EXPECT_TRUE(Shows("Bullet_GunSkill"));
        EXPECT_TRUE(Shows("@SingleSkillLoader/Image_Gray"));
        WinByGrenades();
    }

    SeenObject LowestBox() const
    {
        // Needs at least one box in the scene, since the minimum of an empty range is undefined.
        return std::ranges::min(Find("@BoxHurt"), {}, [](const SeenObject& box) { return box.world.y; });
    }
};

TEST_F(FirstLevel, FromAnEmptySaveToAWinThatIsKept)
{
    PinRider({.gun = kMonsterLife / 2, .grenade = kPlenty, .life = 15 * kBite});
    Pin("lb_weaponskillconfig", {{"attack_Basic", kMonsterLife}});
    // Only level 2 gets the huge life, so the bare box below can be lost while the raised one
    // holds.
    Pin("lb_boxconfig", {{"hp", kPlenty}}, {{"level", 2}});
    Boot();
    // An ASSERT inside a helper leaves only that helper; this wrapper is what stops the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(EarnGold());
    BuildTheStack();

    Tap("StartBtn");
    LoseTheLowerBox();
    FightBackAndWin();
    EXPECT_TRUE(IsHeard(MenuCue::Win));
    const int converted = Number("Panel_GameWin/txt_Convert");
    EXPECT_GT(converted, 0);
    EXPECT_THAT(Text("Panel_GameWin/NextTxt"), testing::HasSubstr("empty wagon"));
    EXPECT_FALSE(Get("Panel_GameWin/NextTxt").rect->Overlaps(*Get("Panel_GameWin/SureBtn").rect));
    Tap("Panel_GameWin/SureBtn");
    // At least, not exactly: the level's other rewards may include crowns too.
    EXPECT_GE(SavedTokens(kCrowns), converted);
    EXPECT_TRUE(Shows("Panel_Reward/@CommonItemUI"));
    CollectRewards();
    // Taken after collecting, and compared as a whole record after the relaunch, so neither a loss
    // nor a second payment passes.
    const Json tokens = Record("tokenData");

    Relaunch();
    EXPECT_THAT(Text("CommonTitle1_Txt"), testing::StartsWith("2:"));
    EXPECT_EQ(Count("@BoxItemUI"), 0);
    EXPECT_FALSE(IsGray("BossTab/DisableIcon"));
    EXPECT_FALSE(Shows("Panel_Reward"));
    EXPECT_EQ(Record("tokenData"), tokens);
}

struct Replay : BattleScenario {
    /// Where everything with life was, twice a second, in a crowded fight.
    std::string Play(int seed, bool takesShots)
    {
        options.seed = seed;
        BootWith(0, fmt::format("{},{},{}", ArmedBox(1), ArmedBox(2), ArmedBox(4)));
        Tap("StartBtn");
        const ::TempFolder album;
        std::string log;
        for (int moment = 1; moment <= 9; ++moment) {
            // The touches depend on nothing but the moment, so every run with the same seed gets
            // the same input, with or without pictures.
            Tap(moment % 2 ? "grenadeLoader" : "@SingleSkillLoader");
            // Pictures are taken at moments 2, 5 and 8, in the middle of the run, where a side
            // effect could still reach the later lines of the log.
            if (takesShots && moment % 3 == 2)
                Shot(album.Path() + "/fight.png");
            for (const SeenObject& body : Find("@HurtMono"))
                log += fmt::format("{} {} {} {}\n", body.name, body.world.x, body.world.y, body.life.value());
        }
        EXPECT_THAT(Stats().errors, testing::IsEmpty());
        Quit();
        return log;
    }
};

TEST_F(Replay, TheSeedAndTheTouchesDecideARunAndScreenshotsDoNot)
{
    PinRoad({.monsters = {"Imp", "Spitter", "Flitter"}});
    // Weak blows and a rider who lasts keep many bodies in the fight, so the log has much that
    // could differ.
    PinRider({.gun = 1, .grenade = 10, .life = kPlenty});
    Pin("lb_weaponmainxconfig", {{"attack", 3}});
    options.size = {270, 480};
    const std::string run = Play(7, false);
    EXPECT_EQ(Play(7, true), run);
    // Another seed must give another log; otherwise the equality above could come from a log that
    // ignores the seed.
    EXPECT_NE(Play(8, false), run);
}

struct Hud : BattleScenario {};

TEST_F(Hud, TheWaveBarStandsStillOnceTheRiderIsDead)
{
    Boot();
    Tap("StartBtn");
    float fill = 0;
    // The fill is stored on every check while the rider lives, so it ends as the last value seen
    // before the death.
    Until("the rider dies", [&] {
        if (!IsRiderDead())
            fill = *Get("singleBar_Left/fill").fill;
        return IsRiderDead();
    });
    Wait("Panel_GameFail", kPatience);
    EXPECT_TRUE(IsHeard(MenuCue::Lose));
    // An empty bar would stand still as well, so it must have moved before its rest means
    // anything.
    EXPECT_GT(fill, 0.1f);
    EXPECT_NEAR(*Get("singleBar_Left/fill").fill, fill, 0.01);
}

TEST_F(Hud, SixWeaponsAndTenWavesFit)
{
    PinRoad({.waves = 10});
    BootWith(0, fmt::format("{},{},{},{},{},{}", ArmedBox(1), ArmedBox(2), ArmedBox(3), ArmedBox(4),
                            ArmedBox(5), ArmedBox(6)));
    Tap("StartBtn");
    // The rocket has no skill, so five buttons.
    ASSERT_EQ(Count("@SingleSkillLoader"), 5);
    // The fifth button must end before the grenade's begins, so the row of skills does not run
    // into it.
    EXPECT_LT(Get("@SingleSkillLoader[4]").rect->max.x, Get("grenadeLoader").rect->min.x);
    ASSERT_EQ(Count("obj_BoxClose"), 10);
    EXPECT_LT(Get("obj_BoxClose[0]").rect->max.x, Get("obj_BoxClose[1]").rect->min.x);
}

} // namespace
