/*
 * Fights a boss of 900 life and checks what a try leaves in the save: the damage in `playerData`,
 * the keys and gems in `tokenData`, and the boss level. A test pins its weapons and rewards, boots
 * with two keys, goes through the Boss tab to the preparation screen and starts the run. Most end
 * in the same check, that a win pays once, takes one key and clears the kept damage.
 */
#include "scenarios/battle_scenario.h"

namespace {

struct Boss : BattleScenario {
    static constexpr int kLife = 900;

    void BootWithTwoKeys()
    {
        Pin("lb_monsterconfig", {{"life", kLife}});
        Put("levelDataCommon", R"({"levelId": 3})");
        Put("tokenData", Seeded::Holdings({{kKeys, 2}}));
        Boot();
    }

    void Prepare()
    {
        OpenTab("Boss");
        Tap("Panel_MenuBoss/BossBtn");
    }

    int KeptDamage() { return Record("playerData")["levelProcess_Boss"]["damage"]; }

    void ExpectOneWin()
    {
        Wait("Panel_Reward", kPatience);
        const Json paid = Record("tokenData");
        // The holdings were noted as the rewards came up. These 150 frames give a second payment
        // or a late defeat time to show.
        Step(150);
        EXPECT_FALSE(Shows("Panel_GameFail"));
        Tap("Panel_Reward/Panel");

        EXPECT_TRUE(Shows("Panel_MenuBoss"));
        EXPECT_FALSE(Shows("Panel_Reward"));
        EXPECT_EQ(Record("tokenData"), paid);
        EXPECT_EQ(SavedTokens(kKeys), 1);
        EXPECT_EQ(SavedTokens(kGems), 7);
        EXPECT_EQ(KeptDamage(), 0);
        EXPECT_EQ(Record("levelDataBoss")["levelId"], 2);
    }

    Boss() { Pin("lb_normalrewardconfig", {{"resolveRes", {{{"type", 1}, {"id", kGems}, {"num", 7}}}}}); }
};

TEST_F(Boss, ALostTryKeepsItsDamageAndTheWinPaysOnce)
{
    PinRider({.gun = 1});
    // Has no effect in the first try, which has no weapon box and leaves the work to the gun. In
    // the second, two hits of 450 cover the 900.
    Pin("lb_weaponmainxconfig", {{"attack", kLife / 2}});
    BootWithTwoKeys();
    Prepare();
    Tap("StartBtn");
    Wait("Panel_GameFail", kPatience);
    const int dealt = kLife - *Get("@Monster_Boss").life;
    EXPECT_GT(dealt, 0);
    EXPECT_EQ(KeptDamage(), dealt) << "kept before the window is closed";
    Tap("Panel_GameFail/btn_Close");
    Step(70);
    EXPECT_EQ(KeptDamage(), dealt);
    EXPECT_EQ(SavedTokens(kKeys), 2);

    Relaunch();
    Prepare();
    EXPECT_EQ(Text("Panel_Popup/Propress_Txt"), std::to_string(dealt) + "/900");
    for (const char* button : {"BuyBoxBtn", "WeaponBuy1/Btn", "StartBtn"})
        Tap(button);
    EXPECT_EQ(Get("@Monster_Boss").life, kLife - dealt);
    ExpectOneWin();
}

TEST_F(Boss, ATryCutShortByACloseKeepsItsDamage)
{
    PinRider({.gun = 1, .life = kPlenty});
    BootWithTwoKeys();
    Prepare();
    Tap("StartBtn");
    Step(10 * 60);
    const int dealt = kLife - *Get("@Monster_Boss").life;
    ASSERT_GT(dealt, 0);
    // More shots may land in this time, so the kept damage is compared as at least `dealt`, not as
    // equal to it.
    Step(60);
    EXPECT_GE(KeptDamage(), dealt) << "within a second";

    const int total = kLife - *Get("@Monster_Boss").life;
    Relaunch();
    EXPECT_EQ(KeptDamage(), total);
    EXPECT_EQ(SavedTokens(kKeys), 2);
}

TEST_F(Boss, AGrenadeThatOutlivesTheRiderWinsAndNothingElseHappens)
{
    PinRider({.grenade = kLife});
    Pin("lb_throwingobjconfig", {{"boomR", 20}, {"boomTime", 1}, {"forceX", 0}, {"forceY", 500}});
    BootWithTwoKeys();
    Prepare();
    Tap("StartBtn");
    int lifetime = 0;
    // The condition is asked once before the first frame and once after each, so a death after 300
    // frames gives 301.
    Until("the rider dies", [&] { return ++lifetime, IsRiderDead(); });
    Lose();

    Tap("StartBtn");
    // The same battle again, so the rider's death is expected about 25 frames from here, with the
    // grenade already thrown.
    Step(lifetime - 25);
    Tap("grenadeLoader");
    Until("one of them dies", [this] { return IsRiderDead() || Shows("Panel_Reward"); });
    // Had the boss died first, the win would say nothing about a dead rider, so the test stops
    // here.
    ASSERT_TRUE(IsRiderDead());
    ExpectOneWin();
}

TEST_F(Boss, GoldAmongItsRewardsIsForTheNextTry)
{
    Pin("lb_normalrewardconfig",
        {{"resolveRes", {{{"type", 1}, {"id", kGems}, {"num", 7}}, {{"type", 0}, {"id", 1}, {"num", 500}}}}});
    PinRider({.gun = 1});
    Pin("lb_weaponmainxconfig", {{"attack", kLife}});
    // Just enough for a box and a weapon at 10 each. The 500 at the end is therefore the reward
    // alone; gold carried over from the won try would add to it.
    Put("levelDataBoss", R"({"gold": 20})");
    BootWithTwoKeys();
    Prepare();
    for (const char* button : {"BuyBoxBtn", "WeaponBuy1/Btn", "StartBtn"})
        Tap(button);
    ExpectOneWin();
    EXPECT_EQ(Record("levelDataBoss")["gold"], 500);
}

TEST_F(Boss, TheFirstChanceBeatsTheFirstBossForGoodAndOpensTheWeapons)
{
    PinRider({.gun = kLife});
    Pin("lb_monsterconfig", {{"life", kLife}});
    Put("levelDataCommon", R"({"levelId": 2})");
    Put("tokenData", Seeded::Holdings({{kKeys, 2}}));
    Boot();
    EXPECT_TRUE(IsGray("WeaponTab/DisableIcon"));
    Prepare();
    Tap("StartBtn");
    Wait("Panel_Reward", kPatience);
    Tap("Panel_Reward/Panel");
    EXPECT_EQ(Record("levelDataBoss")["levelId"], 2);
    EXPECT_EQ(SavedTokens(kKeys), 1);
    EXPECT_FALSE(IsGray("WeaponTab/DisableIcon"));

    // The next boss waits for its own common level, key or not.
    Tap("Panel_MenuBoss/BossBtn");
    EXPECT_FALSE(Shows("Panel_MenuBattle"));
    Tap("WeaponTab");
    EXPECT_TRUE(Shows("Panel_MenuWeapon"));
}

} // namespace
