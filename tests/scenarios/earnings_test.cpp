/*
 * Earns gold, crowns and buff choices in play, closes the game at awkward moments and checks that
 * the reopened game still has them. LoseAndQuit is the common path for lost runs: it notes the
 * gold, starts a run, lets the caller's function play up to the quit and report the earnings, then
 * relaunches and compares. The remaining tests step or win the run themselves and compare amounts
 * on both sides of Relaunch.
 */
#include "battle/driver/main_game_logic.h"
#include "engine/platform/foreground.h"
#include "scenarios/battle_scenario.h"

#include <fmt/core.h>

namespace {

/// What a run or a purchase earns is saved in the frame that earns it: a quit at any later moment keeps it.
struct Earnings : BattleScenario {
    // The function must return the amount before any doubling, and shares says how often it is
    // paid. With 600 gold before, 50 earned and two shares, the reopened game must show 700.
    void LoseAndQuit(const std::function<int()>& untilTheMoment, int shares)
    {
        const int before = Gold();
        Tap("StartBtn");
        const int earned = untilTheMoment();
        // A run that earned nothing would satisfy the comparison below without proving that
        // anything was saved.
        ASSERT_GT(earned, 0);
        Relaunch();
        EXPECT_EQ(Gold(), before + shares * earned);
        EXPECT_EQ(Text("Panel_MenuBattle/GoldTxt"), KqTool::NumToStringK(Gold()));
    }
};

TEST_F(Earnings, ALostRunsGoldIsKeptWhenTheGameIsClosedAtAnyMomentAfterTheFall)
{
    PinRider({.gun = kMonsterLife / 2, .life = 15 * kBite});
    BootWith(600);
    const std::pair<std::string, std::function<int()>> moments[] = {
        {"as the rider falls",
         [this] {
             Until("the rider falls", [this] { return IsRiderDead(); });
             return MainGameLogic::NowMainGameLogic->gold;
         }},
        {"at the fail window",
         [this] {
             Wait("Panel_GameFail", kPatience);
             Step(30);
             return Number("Panel_GameFail/txt_Gold");
         }},
        {"while the coins fly",
         [this] {
             Wait("Panel_GameFail", kPatience);
             const int earned = Number("Panel_GameFail/txt_Gold");
             Tap("Panel_GameFail/btn_Close");
             EXPECT_TRUE(Shows("Panel_MenuBattle"));
             return earned;
         }},
    };
    // Every round goes on from the save the last one left, which is why LoseAndQuit reads the gold
    // afresh instead of counting from 600.
    for (const auto& [moment, untilTheMoment] : moments) {
        SCOPED_TRACE(moment);
        LoseAndQuit(untilTheMoment, 1);
    }
}

/// A kill leaves what was committed; a close, all of it.
TEST_F(Earnings, ARunCutShortByACloseOrAKillPaysWhatItHadEarned)
{
    PinRider({.gun = kMonsterLife / 2, .life = kPlenty});
    BootWith(600);
    Tap("StartBtn");
    Step(12 * 60);
    const int earned = RunGold();
    ASSERT_GT(earned, 0);
    // The run keeps earning during this second, so the saved gold is held between two bounds: at
    // least what had been earned before it, at most what has been earned by now.
    Step(60);
    EXPECT_GE(Gold(), 600 + earned) << "within a second";
    EXPECT_LE(Gold(), 600 + RunGold());
    // Twenty more frames may leave gold that is not yet committed; hiding the game has to save it
    // at once, hence the exact comparison.
    Step(20);
    Foreground::SetHidden(true);
    EXPECT_EQ(Gold(), 600 + RunGold()) << "as the game goes to the background";
    Foreground::SetHidden(false);

    Step(20);
    // Read before the relaunch, because the run and its counter end with it.
    const int total = RunGold();
    Relaunch();
    EXPECT_EQ(Gold(), 600 + total);
    EXPECT_EQ(Text("Panel_MenuBattle/GoldTxt"), KqTool::NumToStringK(600 + total));
    EXPECT_EQ(Number("GoldADTxt"), total);
}

TEST_F(Earnings, TheVideosShareIsBankedWhenItPays)
{
    PinRider({.gun = kMonsterLife / 2, .life = 15 * kBite});
    BootWith(600);
    LoseAndQuit(
        [this] {
            Wait("Panel_GameFail", kPatience);
            const int earned = Number("Panel_GameFail/txt_Gold");
            Tap("Panel_GameFail/ADBtn");
            Until("the video has paid", [this] { return !Shows("Panel_GameFail"); });
            return earned;
        },
        2);
    EXPECT_EQ(Number("GoldADTxt"), Gold() - 600);
}

TEST_F(Earnings, AWonRunsCrownsAreBankedAsItIsWonAndOnlyThen)
{
    PinRider({.grenade = kPlenty, .life = kPlenty});
    // Waves pay no crowns of their own.
    Pin("lb_normalrewardconfig", {{"resolveRes", {{{"type", 1}, {"id", kGems}, {"num", 7}}}}});
    BootWith(0);
    Tap("StartBtn");
    WinByGrenades();
    const int converted = Number("Panel_GameWin/txt_Convert");
    ASSERT_GT(converted, 0);
    // Checked while the win window is still open, and once more after the rewards are collected
    // and the game reopened, so that a late or a second payment fails.
    EXPECT_EQ(SavedTokens(kCrowns), converted);

    Tap("Panel_GameWin/SureBtn");
    CollectRewards();
    Relaunch();
    EXPECT_EQ(SavedTokens(kCrowns), converted);
}

constexpr std::string_view kGunDueForStage = R"({"lv": 1, "weaponSaveData": {"id": 1, "lv": 5, "stage": 1}})";

TEST_F(Earnings, AStageUpPaidForOffersItsBuffUntilOneIsChosen)
{
    BootWith(999, kGunDueForStage);
    Tap("WeaponStageBtn");
    ASSERT_TRUE(Shows("Panel_WeaponSkillSelect"));
    // Read after the purchase, so a relaunch that charged for the stage again would show as a
    // lower amount.
    const int paid = Gold();

    Relaunch();
    EXPECT_TRUE(Shows("Panel_WeaponSkillSelect"));
    EXPECT_EQ(Gold(), paid);
    Tap("SkillBtn1/ChooseBtn");
    const Json choices = Level()["weaponBuffChoose"]["1"];
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_NE(choices[0]["id"], -1);
    EXPECT_EQ(choices[0]["stage"], 2);

    Relaunch();
    EXPECT_FALSE(Shows("Panel_WeaponSkillSelect"));
    EXPECT_EQ(Level()["weaponBuffChoose"]["1"], choices);
}

} // namespace
