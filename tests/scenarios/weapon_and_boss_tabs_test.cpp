/*
 * Checks the weapon and boss tabs from a save planted at chosen levels: which tabs are locked,
 * what an upgrade costs and does, and when a boss fight may begin. BootAt writes both level
 * records and starts the game, so tokens, items and player data have to be Put before it. The
 * upgrade test follows its result from the tab through the save into the battle, where the weapon
 * on the car must have the new attack.
 */
#include "battle/car/box_scene.h"
#include "battle/car/car.h"
#include "battle/weapons/weapon_base.h"
#include "engine/platform/screen.h"
#include "scenarios/menu_scenario.h"

#include <fmt/core.h>

namespace {

struct TabScenario : MenuScenario {
    void BootAt(int commonLevel, int bossLevel)
    {
        // The one box carries weapon 1, the weapon that the upgrade test raises and then looks for
        // in battle.
        const auto boxes = nlohmann::json::parse(R"([{"lv": 1, "weaponSaveData": {"id": 1}}])");
        Put("levelDataCommon", nlohmann::json{{"levelId", commonLevel}, {"boxSaveDatas", boxes}}.dump());
        Put("levelDataBoss", nlohmann::json{{"levelId", bossLevel}, {"levelEnum", 1}}.dump());
        Boot();
    }
};

} // namespace

TEST_F(TabScenario, AWeaponRisesWhileItsBlueprintsLastAndHitsHarder)
{
    Put("itemData", Seeded::Holdings({{1, 5}}));
    Put("tokenData", Seeded::Holdings({{kCrowns, 900}}));
    BootAt(2, 2);
    OpenTab("Weapon");
    EXPECT_EQ(Count("@WeaponMainItemUI"), 9);
    // Nine cells are laid out whatever the table holds, and those without a weapon are filled with
    // Null.
    EXPECT_EQ(Count("Null"), 9 - std::ssize(DesignTables().LB_WeaponConfig.DataList()));
    EXPECT_TRUE(Shows("LockInfoTxt"));
    EXPECT_TRUE(Shows("WeaponRed"));

    // Builds a selector from the card's place in the list, such as UnLock[0]/UpBtn if it comes
    // first. The place is looked up at each call, so a card that moves is still found.
    const auto first = [this](const std::string& part) {
        const auto cards = Find("@WeaponMainItemUI/NameTxt");
        const auto card = std::ranges::find(cards, "Machine Gun", [](auto& name) { return *name.text; });
        return fmt::format("UnLock[{}]/{}", card - cards.begin(), part);
    };
    Press(first("UpBtn"));
    EXPECT_TRUE(IsHeard(MenuCue::Upgrade));
    Hammer(first("UpBtn"), 29);

    int blueprints = 5, crowns = 900;
    const cfg::WeaponMainData* row = DesignTables().LB_WeaponConfig[1].WeaponMainAttack_Ref;
    // Pays for upgrades as the game should, one row at a time, until the next costs more
    // blueprints than are left. If the rows cost 1, 2 and 3, five blueprints would pay for two and
    // leave 2. Crowns do not end the loop, so the 900 have to suffice.
    for (; row->UpDatas[0].Num <= blueprints; row = &DesignTables().LB_WeaponMainxConfig[row->NextLevel]) {
        blueprints -= row->UpDatas[0].Num;
        crowns -= row->UpDatas[1].Num;
    }
    EXPECT_EQ(SavedItems(1), blueprints);
    EXPECT_EQ(SavedTokens(kCrowns), crowns);
    EXPECT_EQ(Text(first("LevelTxt")), fmt::format("Lv.{}", row->Level));
    EXPECT_EQ(Text(first("CurAttackTxt")), KqTool::NumToStringK(row->Attack));
    EXPECT_TRUE(IsGray(first("UpBtn")));
    EXPECT_FALSE(Shows("WeaponRed"));

    OpenTab("Battle");
    Tap("StartBtn");
    EXPECT_EQ(Car::CarInstance->node->GetInTree<BoxScene>()->node->GetInTree<WeaponBase>()->attack(),
              row->Attack);
}

TEST_F(TabScenario, TheBossNeedsAKeyAndItsLevelWon)
{
    struct Case {
        int keys, bossLevel;
        bool opens;
    };
    // The common level is 2 throughout, so level 1 is won and level 2 is not. Boss 2 therefore
    // stays shut even with a key, and boss 1 needs the key as well.
    for (const auto [keys, bossLevel, opens] : {Case{0, 1, false}, Case{1, 2, false}, Case{1, 1, true}}) {
        Put("tokenData", Seeded::Holdings({{kKeys, keys}}));
        Put("playerData", R"({"levelProcess_Boss": {"damage": 500}})");
        BootAt(2, bossLevel);
        OpenTab("Boss");
        EXPECT_EQ(Text("BossKey_Txt"), fmt::format("{}/1", keys));
        EXPECT_EQ(Text("BossTitle_Txt"), fmt::format("Lv.{} Boss", bossLevel));
        EXPECT_THAT(Text("Propress_Txt"), testing::StartsWith("500/"));
        Tap("BossBtn");
        EXPECT_EQ(Shows("Panel_MenuBattle"), opens);
        EXPECT_EQ(Shows("Panel_Welcome"), !opens);
        // TearDown runs once, after the last case, so each case checks its own errors before it
        // quits.
        EXPECT_THAT(Stats().errors, testing::IsEmpty());
        Quit();
    }
}

TEST_F(TabScenario, ALockedTabWearsAPadlockAndOpensNothing)
{
    struct Case {
        int commonLevel, bossLevel;
        bool weaponLocked, bossLocked;
    };
    // The boss tab opens at common level 2. The weapon tab waits for boss level 2: it is locked at
    // 2 and 1, while other tests here open it at 2 and 2.
    for (const auto [commonLevel, bossLevel, weaponLocked, bossLocked] :
         {Case{1, 1, true, true}, Case{2, 1, true, false}, Case{3, 2, false, false}}) {
        BootAt(commonLevel, bossLevel);
        EXPECT_EQ(Shows("WeaponTab/LockMark"), weaponLocked);
        EXPECT_EQ(Shows("BossTab/LockMark"), bossLocked);
        OpenTab("Weapon");
        EXPECT_EQ(Shows("Panel_MenuWeapon"), !weaponLocked);
        Quit();
    }
}

TEST_F(TabScenario, TheArmoryTitleStandsCentredBetweenTheCounterAndTheSettings)
{
    BootAt(2, 2);
    OpenTab("Weapon");
    const Rect title = *Get("Panel_MenuWeapon/Heading").rect;
    EXPECT_NEAR(title.Center().x, Screen::Size().x / 2, 1);
    EXPECT_GT(title.min.x, Get("Panel_MenuWeapon/Crowns").rect->max.x);
    EXPECT_LT(title.max.x, Get("Panel_PopupSet/SetBtn").rect->min.x);
}
