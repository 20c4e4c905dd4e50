/*
 * Drives the main menu and the reward window by taps and checks which windows, texts and sounds
 * follow. The tests that need saved progress put their records before booting, because the menu
 * takes its state from them at that moment. A relaunch in the middle of a test then separates what
 * was kept from what was only on screen. The reward tests hand lists to the reward code directly
 * and read the resulting rows, amounts and callbacks.
 */
#include "data/tables/table_config_ctr.h"
#include "framework/sound/sound_manager.h"
#include "menus/panel_reward.h"
#include "progression/managers/reward_mgr.h"
#include "progression/managers/token_mgr.h"
#include "scenarios/scenario.h"

using cfg::ItemType;
using testing::ElementsAre;

namespace {

struct MainMenu : Scenario {
    // Collects each visible tab window in this fixed order, so a match with a single name also
    // proves that the other four are closed.
    std::vector<std::string> OpenTabs() const
    {
        std::vector<std::string> open;
        for (const std::string tab : {"Shop", "Equip", "Battle", "Weapon", "Boss"})
            if (Shows("Panel_Menu" + tab))
                open.push_back(tab);
        return open;
    }

    // Unlocks the Boss and Weapon tabs, which stay gray without these records. The common save has
    // two boxes and the boss save one, so a count of 2 or 1 box objects tells which stack is on
    // screen.
    void BootUnlocked()
    {
        Put("levelDataCommon", R"({"levelId": 3, "boxSaveDatas": [{}, {}]})");
        Put("levelDataBoss", R"({"levelId": 2, "levelEnum": 1, "boxSaveDatas": [{}]})");
        Put("tokenData", R"({"dic": {"3": {"id": 3, "num": 1}}})");
        Boot();
    }
};

TEST_F(MainMenu, EachTabShowsOnlyItsWindowAndTheBarStaysClosed)
{
    BootUnlocked();
    for (const std::string tab : {"Shop", "Boss", "Equip", "Weapon", "Battle"}) {
        Tap(tab + "Tab");
        EXPECT_THAT(OpenTabs(), ElementsAre(tab));
        // Each item has to begin where the one before it ended, starting from 0, so a gap or an
        // overlap fails. This relies on the items being found from left to right. With five tabs
        // the widths add up to 296 + 4 * 196 = 1080.
        float edge = 0;
        for (const SeenObject& item : Find("@GameMainWindowMenuItem")) {
            EXPECT_NEAR(item.rect->min.x, edge, 0.1) << item.name << " beside " << tab;
            EXPECT_NEAR(item.rect->Size().x, item.name == tab + "Tab" ? 296 : 196, 0.1);
            edge = item.rect->max.x;
        }
    }
}

TEST_F(MainMenu, LockedTabsAreGrayAndTakeNoTaps)
{
    Boot();
    for (const std::string tab : {"WeaponTab", "BossTab"}) {
        EXPECT_TRUE(IsGray(tab + "/DisableIcon"));
        Tap(tab);
        EXPECT_THAT(OpenTabs(), ElementsAre("Battle"));
    }
}

TEST_F(MainMenu, TheBossModeHasItsOwnStackAndAWayBack)
{
    BootUnlocked();
    EXPECT_FALSE(Shows("ReturnBtn"));
    Tap("BossTab");
    Tap("Panel_MenuBoss/BossBtn");
    EXPECT_EQ(Text("Panel_MenuBattle/StartTxt"), "BOSS");
    EXPECT_EQ(Count("@BoxItemUI"), 1);
    Tap("ReturnBtn");
    EXPECT_THAT(OpenTabs(), ElementsAre("Boss"));
    Tap("BattleTab");
    // Two boxes again means the common stack is back in place of the single boss box.
    EXPECT_EQ(Count("@BoxItemUI"), 2);
}

TEST_F(MainMenu, ClosingABossRewardReturnsToTheBossTab)
{
    // BootUnlocked writes other keys, so this record is still there at boot. With this much damage
    // saved, the reward is expected right after StartBtn, without a fight to play.
    Put("playerData", R"({"levelProcess_Boss": {"damage": 2000000000}})");
    BootUnlocked();
    for (const char* button : {"BossTab", "Panel_MenuBoss/BossBtn", "StartBtn"})
        Tap(button);
    EXPECT_TRUE(Shows("Panel_Reward/@CommonItemUI"));
    Tap("Panel_Reward/Panel");
    EXPECT_THAT(OpenTabs(), ElementsAre("Boss"));
    EXPECT_FALSE(Shows("Panel_MainGame_Level"));
    Tap("BattleTab");
    EXPECT_EQ(Count("@BoxItemUI"), 2);
}

TEST_F(MainMenu, TheSwitchesWorkApartAndAreKept)
{
    // Measures the knob against its own button, so the result does not depend on where the switch
    // stands. An untouched switch reads -60, and one tap takes it to 60.
    const auto knobOffset = [this](const std::string& name) {
        return Get(name + "Img").screen.x - Get(name + "Btn").screen.x;
    };
    Boot();
    EXPECT_FALSE(Shows("GMBtn"));
    Tap("SetBtn");
    Tap("MusicBtn");
    EXPECT_NEAR(knobOffset("Music"), 60, 0.1);
    EXPECT_NEAR(knobOffset("Sound"), -60, 0.1);
    // Sound is now tapped once and Music twice, which leaves them at 60 and -60. The relaunch must
    // bring back this uneven pair, which neither a reset nor a shared setting would give.
    Tap("SoundBtn");
    Tap("MusicBtn");
    Tap("btn_Hide");
    EXPECT_FALSE(Shows("Panel_Set"));

    Relaunch();
    Tap("SetBtn");
    EXPECT_NEAR(knobOffset("Music"), -60, 0.1);
    EXPECT_NEAR(knobOffset("Sound"), 60, 0.1);
}

// The gear lies behind a window's shade like the rest of the screen: a tap there is a tap on the shade.
TEST_F(MainMenu, AShadedGearTakesNoTapAndComesBackWithTheScreen)
{
    Boot();
    RewardMgr::Instance().Present(
        {RewardMgr::Instance().GetItemStruct(static_cast<int>(ItemType::Token), TokenMgr::kGems, 1)});
    Step(30);
    Tap("SetBtn");
    EXPECT_FALSE(Shows("Panel_Set"));
    EXPECT_FALSE(Shows("Panel_Reward"));
    Tap("SetBtn");
    EXPECT_TRUE(Shows("Panel_Set"));
}

TEST_F(MainMenu, TheAmbienceComesBackWithTheSound)
{
    const auto isAmbiencePlaying = [] {
        return SoundManager::Instance().IsSoundPlaying(
            DesignTables().LB_GeneralAudioConfig.SoundBackground());
    };
    Boot();
    EXPECT_TRUE(isAmbiencePlaying());
    Tap("SetBtn");
    // The sound starts on, so three taps give off, on, off. The odd count matters: the relaunch
    // below has to begin with the sound saved as off.
    for (const bool isOn : {false, true, false}) {
        Tap("SoundBtn");
        EXPECT_EQ(isAmbiencePlaying(), isOn);
    }

    Relaunch();
    EXPECT_FALSE(isAmbiencePlaying()) << "sound is off";
    Tap("SetBtn");
    Tap("SoundBtn");
    EXPECT_TRUE(isAmbiencePlaying());
}

struct RewardPopup : Scenario {
    static ItemStruct Reward(ItemType type, int id, int num = 1)
    {
        return RewardMgr::Instance().GetItemStruct(static_cast<int>(type), id, num);
    }

    // Counts the cells row by row in the order of the rows. Without rows the result is empty,
    // which is what an empty reward list expects.
    std::vector<int> RowLengths() const
    {
        std::vector<int> lengths;
        for (int row = 0; row < Count("Panel_Reward/ItemParent"); ++row)
            lengths.push_back(Count("Panel_Reward/ItemParent[" + std::to_string(row) + "]/@CommonItemUI"));
        return lengths;
    }
};

TEST_F(RewardPopup, RowsHoldFourAndEquipmentStandsApart)
{
    Boot();
    const ItemStruct gem = Reward(ItemType::Token, TokenMgr::kGems);
    const ItemStruct piece = Reward(ItemType::Equip, 11);
    // Five gems wrap after four. Two pieces of equipment keep a row to themselves although it has
    // room, which gives 2 and 3. Four pieces fill their row, and the gem starts the next.
    const std::pair<std::vector<ItemStruct>, std::vector<int>> cases[] = {
        {{gem, gem, gem, gem, gem}, {4, 1}},
        {{}, {}},
        {{piece, piece, Reward(ItemType::Item, 1), Reward(ItemType::Item, 9), gem}, {2, 3}},
        {{piece, piece, piece, piece, gem}, {4, 1}},
    };
    for (const auto& [items, rows] : cases) {
        RewardHelper::ShowEquipUp(items, nullptr);
        Step(30);
        EXPECT_EQ(RowLengths(), rows);
        Tap("Panel_Reward/Panel");
        EXPECT_FALSE(Shows("Panel_Reward"));
    }
}

TEST_F(RewardPopup, AListThatComesWhileItIsOpenIsGrantedOnceAndShownInItsTurn)
{
    Boot();
    const int before = std::stoi(Text("Gems/Amount"));
    std::vector<int> closed;
    // Both lists are presented before any frame runs, so the second has to wait for the first. The
    // callback copies the amount, since the loop variable is gone by the time it runs.
    for (const int gems : {5, 20})
        RewardMgr::Instance().Present({Reward(ItemType::Token, TokenMgr::kGems, gems)},
                                      [&closed, gems] { closed.push_back(gems); });
    Step(30);
    // Both amounts are granted at once, 5 + 20 = 25, while the window still shows only the first.
    EXPECT_EQ(Text("Gems/Amount"), std::to_string(before + 25));
    EXPECT_EQ(Text("Panel_Reward/TokenNum"), "5");

    Tap("Panel_Reward/Panel");
    EXPECT_EQ(Text("Panel_Reward/TokenNum"), "20");
    EXPECT_THAT(closed, ElementsAre(5));
    Tap("Panel_Reward/Panel");
    // Closing the windows adds nothing to the balance, as the grant came before they were shown.
    EXPECT_EQ(Text("Gems/Amount"), std::to_string(before + 25));
    EXPECT_THAT(closed, ElementsAre(5, 20));
    EXPECT_FALSE(Shows("Panel_Reward"));
}

TEST_F(RewardPopup, AQuitWhileAListWaitsLosesNothing)
{
    Boot();
    const int before = std::stoi(Text("Gems/Amount"));
    for (const int gems : {5, 20})
        RewardMgr::Instance().Present({Reward(ItemType::Token, TokenMgr::kGems, gems)});
    // Two frames pass and no window is closed, so both amounts must have been saved without
    // waiting for a tap.
    Step(2);
    Relaunch();
    EXPECT_EQ(Text("Gems/Amount"), std::to_string(before + 25));
}

} // namespace
