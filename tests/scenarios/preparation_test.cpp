/*
 * Plays the preparation screen before a battle: buying, upgrading, dragging and selling boxes,
 * starting a run and collecting its gold. Most tests boot with an amount of gold and a list of
 * boxes written as JSON, then act through taps or single touches. They compare the gold and the
 * saved level with what the screen shows. Prices, refunds and rewards are read before the action
 * that uses them, because the action can change or close the text.
 */
#include "data/tables/table_config_ctr.h"
#include "scenarios/battle_scenario.h"

#include <fmt/core.h>

using testing::ElementsAre;

namespace {

struct Preparation : BattleScenario {
    // Needs enough gold for the price. The balance and the number on screen must both drop by the
    // amount shown: 999 with a price of 70 must leave 929 in both.
    void ExpectCostsItsPrice(std::string_view button, std::string_view priceText)
    {
        const int left = Gold() - Number(priceText);
        Tap(button);
        EXPECT_EQ(Gold(), left) << button;
        EXPECT_EQ(Number("Panel_MenuBattle/GoldTxt"), left) << button;
    }
};

// This text is passed to fmt::format as an argument, so its braces stay single. In the format
// strings themselves literal braces are doubled.
constexpr std::string_view kGunDueForStage = R"({"lv": 1, "weaponSaveData": {"id": 1, "lv": 5, "stage": 1}})";

TEST_F(Preparation, EachPurchaseCostsWhatItShowsAndIsKept)
{
    BootWith(999);
    ExpectCostsItsPrice("BuyBoxBtn", "BuyBoxTxt");
    ExpectCostsItsPrice("BoxInfoImg", "BoxInfoImg/PriceTxt");
    ExpectCostsItsPrice("WeaponBuy2/Btn", "WeaponBuy2/Price");
    EXPECT_FALSE(Shows("WeaponBuyGrid"));
    ExpectCostsItsPrice("WeaponLvBtn", "WeaponLvBtn/PriceTxt");
    ExpectCostsItsPrice("UpEnergyBtn", "UpEnergyTxt");
    // Taken after the upgrade, so the relaunch has to reproduce the improved value and not the
    // initial one.
    const std::string recovery = Text("UpEnergyInfoTxt");

    Relaunch();
    EXPECT_EQ(Text("BoxLvTxt"), "Lv.2");
    EXPECT_EQ(Count("@BoxItemUI/UpGrid/@Image"), 1);
    EXPECT_EQ(Level()["energyLv"], 1);
    EXPECT_EQ(Text("UpEnergyInfoTxt"), recovery);
}

TEST_F(Preparation, EachPurchaseAndUpgradeIsHeard)
{
    constexpr int kCueSeconds = 3;
    BootWith(999);
    const std::pair<std::string_view, std::string_view> presses[] = {
        {"BuyBoxBtn", MenuCue::Buy},       {"BoxInfoImg", MenuCue::Upgrade},
        {"WeaponBuy2/Btn", MenuCue::Buy},  {"WeaponLvBtn", MenuCue::Upgrade},
        {"UpEnergyBtn", MenuCue::Upgrade}, {"SetBtn", MenuCue::Tap}};
    for (const auto& [button, cue] : presses) {
        // Lets the cues of the previous press run out, 60 * 3 = 180 frames, so that what is heard
        // belongs to this button.
        Step(60 * kCueSeconds);
        Press(button);
        EXPECT_TRUE(IsHeard(cue)) << button;
        EXPECT_TRUE(IsHeard(MenuCue::Tap)) << button;
    }
}

TEST_F(Preparation, WhatCannotBePaidIsGrayAndDoesNothing)
{
    // The three boxes put every button of the loop on screen: one without a weapon, one whose gun
    // is due for a stage, and one whose gun can still gain a level. One gold pays for none of
    // them.
    BootWith(1,
             fmt::format(R"({{"lv": 1}}, {}, {{"lv": 1, "weaponSaveData": {{"id": 1}}}})", kGunDueForStage));
    const nlohmann::json before = Level();
    for (const char* button :
         {"BuyBoxBtn", "UpEnergyBtn", "BoxInfoImg", "WeaponBuy1/Btn", "WeaponLvBtn", "WeaponStageBtn"}) {
        EXPECT_TRUE(IsGray(button)) << button;
        Press(button);
        EXPECT_FALSE(IsHeard(MenuCue::Buy) || IsHeard(MenuCue::Upgrade)) << button;
        Step(30);
        EXPECT_EQ(Level(), before) << button;
    }
}

TEST_F(Preparation, TwoFingersLiftedTogetherBuyOnlyWhatThereIsGoldFor)
{
    // The price equals all the gold there is, so either button can be pressed but only one
    // purchase can be paid.
    Pin("lb_weaponconfig", {{"price", 70}});
    BootWith(70, "{}, {}");
    const std::string cells[] = {"@BoxItemUI[0]/WeaponBuy1/Btn", "@BoxItemUI[1]/WeaponBuy1/Btn"};
    // Both touches are posted before a frame runs, and so are both lifts below, so the two buttons
    // react together. Stepping between the fingers would let the first purchase gray out the
    // second button.
    for (int finger = 0; finger < 2; ++finger)
        Input::PostTouch(finger, TouchPhase::Began, Get(cells[finger]).screen);
    Step(2);
    for (int finger = 0; finger < 2; ++finger)
        Input::PostTouch(finger, TouchPhase::Ended, Get(cells[finger]).screen);
    Step(30);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Count("@WeaponLvBtn"), 0);
    int armed = 0;
    // The loop keeps its own copy of the level, because iterating over a member of the temporary
    // returned by Level() would leave the range dangling.
    for (const nlohmann::json level = Level(); const nlohmann::json& box : level["boxSaveDatas"])
        armed += !box["weaponSaveData"].is_null();
    EXPECT_EQ(armed, 1);
}

TEST_F(Preparation, AFullCarSellsNoMoreBoxesAndAFinishedBoxReadsMax)
{
    // The first box has nothing left to upgrade, and the four empty ones make five in all. The
    // purchase below adds the sixth, after which the offer disappears.
    BootWith(999, R"({"lv": 10, "weaponSaveData": {"id": 1, "lv": 5, "stage": 5}}, {}, {}, {}, {})");
    Tap("BuyBoxBtn");
    EXPECT_EQ(Count("@BoxItemUI"), 6);
    EXPECT_FALSE(Shows("BuyBox"));

    const int gold = Gold();
    for (const char* button : {"BoxInfoImg", "WeaponLvBtn"}) {
        // A finished button is told apart from one that is too expensive: it is not gray, yet
        // tapping it costs nothing.
        EXPECT_FALSE(IsGray(button));
        Tap(button);
    }
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Text("BoxInfoImg/PriceTxt"), "MAX");
    EXPECT_TRUE(Shows("WeaponLvBtn/MaxTxt"));
    EXPECT_EQ(Count("@BoxItemUI/UpGrid/@Image"), 5);
}

TEST_F(Preparation, ALevelThatSellsFewWeaponsLeavesTheOtherCellsOut)
{
    Pin("lb_levelweaponconfig", {{"weapons", {2}}});
    BootWith(0, "{}");
    EXPECT_EQ(Count("@WeaponBuyItemUI"), 1);
}

TEST_F(Preparation, DraggingReordersAndSells)
{
    BootWith(0, R"({"lv": 1}, {"lv": 2}, {"lv": 3})");
    const Vector2 bottom = Get("@BoxItemUI[0]").screen;
    const Vector2 top = Get("@BoxItemUI[2]").screen;
    Drag(bottom, top + Vector2{0, 40});
    Step(2);
    EXPECT_THAT(BoxLevels(), ElementsAre(2, 3, 1));
    // The index follows the objects and not the stack: object 0 is the box that was dragged, and
    // it now stands at the top.
    EXPECT_NEAR(Get("@BoxItemUI[0]").screen.y, top.y, 1);

    Touch(TouchPhase::Began, bottom);
    // The held box hides its info, which leaves two of three. After the sale the count is 2 again,
    // this time because both remaining boxes show theirs.
    EXPECT_EQ(Count("BoxInfo"), 2);
    const int refund = Number("RecycleTxt");
    const Vector2 bin = Get("Panel_BoxRecycle/Recycle").screen;
    Touch(TouchPhase::Moved, bin);
    Touch(TouchPhase::Ended, bin);
    Step(2);
    EXPECT_THAT(BoxLevels(), ElementsAre(3, 1));
    EXPECT_EQ(Gold(), refund);
    EXPECT_EQ(Count("BoxInfo"), 2);
    EXPECT_FALSE(Shows("Panel_BoxRecycle"));

    Tap("SetBtn");
    Touch(TouchPhase::Began, bottom);
    EXPECT_FALSE(Shows("Panel_BoxRecycle")) << "a touch on a window starts no drag";
}

TEST_F(Preparation, StartingWithASecondFingerLetsGoOfTheDraggedBox)
{
    BootWith(0, R"({"lv": 1})");
    Touch(TouchPhase::Began, Get("@BoxItemUI").screen);
    Touch(TouchPhase::Moved, {600, 1400});
    const Vector2 start = Get("StartBtn").screen;
    // Finger 0 is still holding the box while finger 1 presses and releases the start button, so
    // the drag never gets a lift of its own.
    Input::PostTouch(1, TouchPhase::Began, start);
    Input::PostTouch(1, TouchPhase::Ended, start);
    Wait("Panel_MainGame_Level", 5);
    EXPECT_FALSE(Shows("Panel_BoxRecycle"));
    // The released box must sit exactly in its place in the stack and not where the finger left
    // it.
    EXPECT_NEAR(Get("@BoxScene/BoxObj").world.y, Get("@BoxScene").world.y, 0.01);
}

TEST_F(Preparation, ALostRunsGoldIsBankedOnceAndWithInputOff)
{
    // The rider has to be strong enough to earn some gold and weak enough to lose the run.
    PinRider({.gun = kMonsterLife / 2, .life = 15 * kBite});
    BootWith(0);
    Tap("StartBtn");
    EXPECT_FALSE(Shows("Panel_Welcome"));
    Wait("Panel_GameFail", 14400);
    Step(30);
    const int earned = Number("Panel_GameFail/txt_Gold");
    ASSERT_GT(earned, 0);

    Tap("Panel_GameFail/btn_Close");
    // The gold is banked by the closing tap itself. The start button is ignored right after it,
    // and neither the 120 frames nor the change of tabs further down may pay the same gold again.
    EXPECT_EQ(Gold(), earned);
    Tap("StartBtn");
    EXPECT_TRUE(Shows("Panel_MenuBattle"));
    Step(120);
    EXPECT_EQ(Gold(), earned);

    Tap("ShopTab");
    Tap("BattleTab");
    Step(120);
    EXPECT_EQ(Gold(), earned);
    Tap("StartBtn");
    EXPECT_FALSE(Shows("Panel_MenuBattle"));
}

TEST_F(Preparation, TheGoldVideoPaysOnlyWhenWatchedAndThenCoolsDown)
{
    BootWith(0);
    // A video that fails must leave the gold untouched, so the payment seen later can only come
    // from the one that was watched.
    SetAds(AdMode::Fail);
    Tap("GoldADBtn");
    Step(30);
    EXPECT_EQ(Gold(), 0);

    SetAds(AdMode::Ready);
    Step(600);
    const int promised = Number("GoldADTxt");
    Tap("GoldADBtn");
    Step(30);
    EXPECT_EQ(Gold(), promised);
    EXPECT_TRUE(IsGray("GoldADBtn"));
    const std::string left = Text("GoldADTimeTxt");
    Step(120);
    EXPECT_NE(Text("GoldADTimeTxt"), left);
}

TEST_F(Preparation, AStageUpOffersABuffOnceForEachKindOfWeapon)
{
    // Both boxes carry the same kind of weapon, so the first stage-up has to offer a buff and the
    // second must not.
    BootWith(999, fmt::format("{0}, {0}", kGunDueForStage));
    EXPECT_EQ(Count("NewUp"), 2);
    ExpectCostsItsPrice("WeaponStageBtn", "StagePriceTxt");
    Tap("StartBtn");
    EXPECT_TRUE(Shows("Panel_MenuBattle")) << "only a choice closes the window";

    Tap("Panel_WeaponSkillSelect/ADBtn");
    Step(30);
    EXPECT_FALSE(Shows("Panel_WeaponSkillSelect/ADBtn"));
    const std::string offer = Text("SkillBtn2/Skill_Txt");
    EXPECT_NE(Text("SkillBtn1/Skill_Txt"), offer);
    // Kept before the choice, since the choice closes the window that holds the icon.
    const auto icon = Get("SkillBtn2/Icon").sprite;
    Tap("SkillBtn2/ChooseBtn");
    // Choices are filed under the weapon's id as text, here "1". The id of the first one leads to
    // the table row whose sprite must match the icon that was tapped.
    const nlohmann::json choices = Level()["weaponBuffChoose"];
    EXPECT_THAT(*icon, testing::EndsWith(
                           DesignTables().LB_WeaponBuffConfig[choices["1"][0]["id"].get<int>()].SpriteName));

    EXPECT_TRUE(Shows("OldUp"));
    // The second gun gains its stage without a window, and the choices saved for the first stay as
    // they were.
    Tap("WeaponStageBtn");
    EXPECT_FALSE(Shows("WeaponStageBtn"));
    EXPECT_FALSE(Shows("Panel_WeaponSkillSelect"));
    EXPECT_EQ(Level()["weaponBuffChoose"], choices);
}

} // namespace
