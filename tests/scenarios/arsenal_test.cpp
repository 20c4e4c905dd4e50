/*
 * Sends one weapon, skill or shooting monster at a time into a running battle. The base scenario
 * has set the player's damage to 0, so a test pins a single attack and waits for run gold, the
 * sign of a kill, or for lost life. These cases come as names to look up in the tables; the last
 * fixture counts bullets instead, to measure a buff.
 */
#include "scenarios/battle_scenario.h"

namespace {

/// Nothing but a kill earns gold here, and nothing but what a test arms can kill.
struct Weapon : BattleScenario, testing::WithParamInterface<const char*> {
    // A test's own pins have to come before this call, since it boots. The boot sits inside the
    // name match, so the parameter must be the exact name of a row.
    void StartWithIt()
    {
        Pin("lb_boxconfig", {{"hp", kPlenty}});
        PinRider({.life = kPlenty});
        for (const Json& row : Table("lb_weaponconfig"))
            if (row["name"] == GetParam())
                BootWith(0, ArmedBox(row["id"]));
        Tap("StartBtn");
    }
};

// A type of its own lets this suite have its own list of names: Rocket is in the list of Weapon
// but not in this one.
struct Skill : Weapon {};

std::string NameOf(const testing::TestParamInfo<const char*>& info)
{
    return info.param;
}

TEST_P(Weapon, Kills)
{
    Pin("lb_weaponmainxconfig", {{"attack", kMonsterLife}});
    StartWithIt();
    Until("it kills", [this] { return RunGold() > 0; });
}

TEST_P(Skill, Kills)
{
    Pin("lb_weaponskillconfig", {{"attack_Basic", kMonsterLife}});
    StartWithIt();
    Until("the box is bitten", [this] { return Get("@BoxHurt").life < kPlenty; });
    // A monster is at the box by now and no gold has come in, so the kill that follows is the
    // skill's.
    EXPECT_EQ(RunGold(), 0);
    Spend("@SingleSkillLoader");
    Until("it kills", [this] { return RunGold() > 0; });
}

INSTANTIATE_TEST_SUITE_P(Each, Weapon,
                         testing::Values("MachineGun", "Flamethrower", "Chainsaw", "Rocket", "FrostSprayer",
                                         "Cannon"),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Each, Skill,
                         testing::Values("MachineGun", "Flamethrower", "Chainsaw", "FrostSprayer", "Cannon"),
                         NameOf);

struct Shooter : BattleScenario, testing::WithParamInterface<const char*> {};

TEST_P(Shooter, HurtsTheStackAndCanBeKilled)
{
    PinRoad({.monsters = {GetParam()}});
    PinRider({.gun = kMonsterLife, .life = kPlenty});
    Pin("lb_boxconfig", {{"hp", kPlenty}});
    BootWith(0, "{}, {}");
    Tap("StartBtn");

    const Vector2 behind{10, 1500};
    // The finger stays down behind the rider while the monster attacks, so that the gun does not
    // fell it before it has hit something.
    Touch(TouchPhase::Began, {300, 1500});
    Touch(TouchPhase::Moved, behind);
    Until("it hits", [this] {
        return std::ranges::min({Get("@BoxHurt[0]").life, Get("@BoxHurt[1]").life, Get("@Player").life}) <
               kPlenty;
    });
    EXPECT_EQ(RunGold(), 0);
    Touch(TouchPhase::Ended, behind);
    Until("it is shot", [this] { return RunGold() > 0; });
}

INSTANTIATE_TEST_SUITE_P(Each, Shooter, testing::Values("Spitter", "Puffcap", "Flitter", "Bloatfly"), NameOf);

struct ChosenBuff : BattleScenario {
    static constexpr int kPlainRate = 4, kBuffedRate = 12;

    /// The machine gun is offered two buffs, and either trebles its rate.
    ChosenBuff()
    {
        Json& buffs = Table("lb_weaponbuffconfig");
        Json rapid =
            *std::ranges::find(buffs, "MachineGunBuff_SpeedUpATKDown", [](Json& row) { return row["name"]; });
        rapid["weaponid"] = 1;
        rapid["paramsDic"] = Json::parse(R"([[1, [["moreBullet", "2"], ["lessATK", "0"]]]])");
        // Two rows that differ in id alone, so either choice gives the same result: `moreBullet` 2
        // adds twice the plain rate, 4 + 8 = 12.
        buffs = {rapid, rapid};
        buffs[1]["id"] = rapid["id"].get<int>() + 1;
        Pin("lb_weaponconfig", {{"shootSpeed", kPlainRate}, {"shootDuration", 5}, {"shootRangeMax", 11}});
        // A shot is counted when the bullets in the air grow in number, so none may land meanwhile.
        Pin("lb_bulletconfig", {{"speed_Basic", 50}, {"time_Live_Max", 5}});
    }

    /// Starts a run, and counts the shots in the first second of fire.
    int ShotsASecond()
    {
        Tap("StartBtn");
        Wait("Bullet_Gun", kPatience);
        Step(60);
        // The first bullet was in the air before the 60 frames began, so it is left out.
        return Count("Bullet_Gun") - 1;
    }
};

TEST_F(ChosenBuff, ChangesTheVeryNextRunAndLastsUntilTheLevelIsWon)
{
    PinRider({.grenade = kPlenty, .life = kPlenty});
    Pin("lb_boxconfig", {{"hp", kPlenty}});
    BootWith(kPrice, R"({"weaponSaveData": {"id": 1, "lv": 5, "stage": 1}})");
    Tap("WeaponStageBtn");
    Tap("SkillBtn1/ChooseBtn");
    EXPECT_NEAR(ShotsASecond(), kBuffedRate, 2);

    Relaunch();
    EXPECT_NEAR(ShotsASecond(), kBuffedRate, 2);
    WinByGrenades();
    Tap("Panel_GameWin/SureBtn");
    CollectRewards();

    // The new gun is the old one, from the pool.
    for (const char* button : {"GoldADBtn", "BuyBoxBtn", "WeaponBuy1/Btn"})
        Tap(button);
    // 3 to 5 shots pass, so a buff still sitting on the pooled gun, with its 12, would be caught.
    EXPECT_NEAR(ShotsASecond(), kPlainRate, 1);
}

} // namespace
