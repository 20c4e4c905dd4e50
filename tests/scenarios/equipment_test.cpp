/*
 * Plays the equipment tab from seeded bags: sorting, wearing, dismantling, raising slots and
 * scrolling. OpenBag stores the bag, boots and opens the tab; the tests then tap, and compare what
 * is shown with the save and with sums taken from the design tables, so most expected numbers
 * follow the tables.
 */
#include "battle/car/car.h"
#include "battle/car/player.h"
#include "scenarios/menu_scenario.h"

#include <fmt/core.h>

using testing::ElementsAre;

namespace {

struct EquipmentScenario : MenuScenario {
    // This boots the game, so items and tokens that a test needs must be put before the call.
    void OpenBag(const std::string& record)
    {
        Put("equipData", record);
        Boot();
        OpenTab("Equip");
    }

    /// Each cell as its slot and quality: "Cap5".
    std::vector<std::string> ShownBag() const
    {
        std::vector<std::string> cells;
        const auto icons = Find("@EquipItemUI/Icon"), frames = Find("@EquipItemUI/Bg");
        // Icons and frames are paired by index, which relies on both searches listing the cells in
        // the same order. The slot is the icon's name after its slash and the quality is the last
        // character of the frame's name; an icon name without a slash is kept whole, as npos + 1
        // is 0.
        for (std::size_t i = 0; i < icons.size(); ++i)
            cells.push_back(icons[i].sprite->substr(icons[i].sprite->find('/') + 1) +
                            frames[i].sprite->back());
        return cells;
    }

    static int StatOf(int id) { return DesignTables().LB_EquipConfig[id].LBProPerty.Num; }
};

} // namespace

TEST_F(EquipmentScenario, TheBagSortsBySlotOrByQuality)
{
    // The ids read as slot and quality: 35 is shown as Cap5 and 12 as Gun2.
    OpenBag(Seeded::Bag({35, 12, 41, 14, 32}));
    // The button names the order that a tap leads to, so it says Quality while the bag is sorted
    // by slot.
    EXPECT_EQ(Text("SortTxt"), "Quality");
    EXPECT_THAT(ShownBag(), ElementsAre("Gun4", "Gun2", "Cap5", "Cap2", "Armor1"));
    // The light marks a piece better than the worn one. Armor 41 only equals what is worn at the
    // start, which leaves four of the five lit.
    EXPECT_EQ(Count("@EquipItemUI/Light"), 4);
    Tap("SortBtn");
    EXPECT_EQ(Text("SortTxt"), "Class");
    // Between the two pieces of quality 2 the slot decides, so the gun comes before the cap.
    EXPECT_THAT(ShownBag(), ElementsAre("Cap5", "Gun4", "Gun2", "Cap2", "Armor1"));
    Tap("SortBtn");
    EXPECT_EQ(ShownBag().front(), "Gun4");
}

TEST_F(EquipmentScenario, WornPiecesReachTheNextRun)
{
    OpenBag(Seeded::Bag({14, 21, 35, 43}));
    // Cells are in slot order, so index 1 is the grenade 21 and index 0, tapped further down, is
    // the gun 14.
    Tap("@EquipItemUI[1]");
    EXPECT_FALSE(Shows("Panel_EquipReplace/Red")) << "an equal piece has no arrow";
    Tap("Panel_EquipReplace/Panel");

    Tap("@EquipItemUI[0]");
    EXPECT_EQ(Text("EquipReplaceItemUI1/ValueTxt"), KqTool::NumToStringK(StatOf(11)));
    EXPECT_EQ(Text("EquipReplaceItemUI2/ValueTxt"), KqTool::NumToStringK(StatOf(14)));
    EXPECT_THAT(*Get("EquipReplaceItemUI2/Red").sprite, testing::EndsWith("shengji"));
    Tap("EquipBtn");
    // Gun and grenade add up to the attack shown. The worn grenade is the equal of 21, so its
    // number can be taken from that row.
    EXPECT_EQ(Text("AttackTxt"), KqTool::NumToStringK(StatOf(14) + StatOf(21)));

    // Taps beyond the first must change nothing: the four pieces taken off stay in the bag, none
    // doubled and none put back on.
    Hammer("EquipBestBtn", 10);
    EXPECT_THAT(ShownBag(), ElementsAre("Gun1", "Grenade1", "Cap1", "Armor1"));
    EXPECT_EQ(SavedBagSize(), 4);
    EXPECT_TRUE(IsGray("EquipBestTxt"));
    EXPECT_EQ(Text("HpTxt"), KqTool::NumToStringK(StatOf(35) + StatOf(43)));

    OpenTab("Battle");
    Tap("StartBtn");
    EXPECT_EQ(Get("@Player").maxLife, StatOf(35) + StatOf(43));
    // The run takes the gun's share by itself, without the grenade's that the menu adds to it.
    EXPECT_EQ(Car::CarInstance->node->GetInTree<Player>()->Attack_Gun, StatOf(14));
}

TEST_F(EquipmentScenario, DismantlingPaysOnceAndPutsOutTheRedDot)
{
    // Nothing here beats what is worn, so one tap is enough.
    OpenBag(Seeded::Bag({11, 11}));
    EXPECT_TRUE(Shows("HeroRed"));
    EXPECT_EQ(Count("@EquipMaterialsUI"), 0);
    // Sixty taps in a row would pay again if a piece could be dismantled twice; the sum below
    // allows for the two pieces once each.
    Hammer("ResolveBtn", 60);
    EXPECT_FALSE(Shows("Panel_ResolveConfirm"));
    EXPECT_FALSE(Shows("Panel_Reward"));

    const auto& rows = DesignTables().LB_EquipConfig;
    const int parts = 2 * rows[11].ResolveRes[0].Num;
    EXPECT_EQ(SavedItems(9), parts);
    EXPECT_EQ(Count("@EquipMaterialsUI"), 1);
    EXPECT_EQ(Text("@EquipMaterialsUI/NumTxt"), std::to_string(parts));
    EXPECT_EQ(SavedBagSize(), 0);
    EXPECT_EQ(Count("@EquipItemUI"), 0);
    EXPECT_TRUE(IsGray("ResolveTxt"));
    EXPECT_FALSE(Shows("HeroRed"));
}

TEST_F(EquipmentScenario, APieceBetterThanTheWornOneIsDismantledOnlyOnAYes)
{
    OpenBag(Seeded::Bag({11, 13}));
    // The one lit piece is what makes the button ask first; without it the bag would be dismantled
    // at the first tap.
    ASSERT_EQ(Count("@EquipItemUI/Light"), 1);
    Tap("ResolveBtn");
    EXPECT_TRUE(Shows("Panel_ResolveConfirm"));
    // Nothing may leave the save while the question is open, nor after KeepBtn.
    EXPECT_EQ(SavedBagSize(), 2);
    Tap("Panel_ResolveConfirm/KeepBtn");
    EXPECT_FALSE(Shows("Panel_ResolveConfirm"));
    EXPECT_EQ(Count("@EquipItemUI"), 2);

    Tap("ResolveBtn");
    Tap("Panel_ResolveConfirm/ConfirmBtn");
    EXPECT_FALSE(Shows("Panel_ResolveConfirm"));
    const auto& rows = DesignTables().LB_EquipConfig;
    EXPECT_EQ(SavedItems(9), rows[11].ResolveRes[0].Num + rows[13].ResolveRes[0].Num);
    EXPECT_EQ(SavedBagSize(), 0);
}

TEST_F(EquipmentScenario, EverySlotLevelIsPaidFor)
{
    Put("itemData", Seeded::Holdings({{9, 40}}));
    Put("tokenData", Seeded::Holdings({{kCrowns, 900}}));
    OpenBag(Seeded::Bag({}));
    // Item 9 raises the gun slot alone, so a single slot shows that it can go up.
    EXPECT_EQ(Count("Can"), 1);
    EXPECT_TRUE(Shows("HeroRed"));
    Tap("GunSlot");
    Press("UpLvBtn");
    EXPECT_TRUE(IsHeard(MenuCue::Upgrade));
    Step(30);
    EXPECT_EQ(Text("Panel_EquipUp/LvTxt"), "Lv.2");
    // The parts run out during these taps, so the ones left over must neither charge nor raise
    // anything.
    Hammer("MaxLvBtn", 20);
    Hammer("UpLvBtn", 20);

    int parts = 40, crowns = 900;
    const auto& levels = DesignTables().LB_PlayerEquipConfig;
    const cfg::PlayerEquipData* row = &levels[1000];
    // Follows the levels by Nextlv and pays while the parts last. If the rows asked for 10, 20 and
    // 30 parts, 40 would pay for two and leave 10, with row on the level reached and its unpaid
    // price. Crowns are not tested here, so the 900 must outlast the parts.
    for (; row->UpRes[0].Num <= parts; row = &levels[row->Nextlv]) {
        parts -= row->UpRes[0].Num;
        crowns -= row->UpRes[1].Num;
    }
    EXPECT_EQ(SavedItems(9), parts);
    EXPECT_EQ(SavedTokens(kCrowns), crowns);
    EXPECT_EQ(Text("UpGrid1/NumTxt"), fmt::format("{}/{}", parts, row->UpRes[0].Num));
    EXPECT_EQ(Text("UpGrid2/NumTxt"), fmt::format("{}/{}", crowns, row->UpRes[1].Num));
    EXPECT_TRUE(IsGray("UpLvTxt"));
    EXPECT_FALSE(Shows("Can"));
    EXPECT_FALSE(Shows("HeroRed"));

    // The level is taken from the row where the payments stopped and has to be the one the slot
    // shows after a relaunch.
    const std::string level = fmt::format("Lv.{}", row->Lv);
    Relaunch();
    OpenTab("Equip");
    EXPECT_EQ(Text("GunSlot/LvTxt"), level);
}

TEST_F(EquipmentScenario, ASlotAtItsTopLevelAsksForNothing)
{
    // Parts and crowns far beyond the price of all levels, so that one tap on MaxLvBtn reaches the
    // top.
    Put("itemData", Seeded::Holdings({{11, 1'000'000}}));
    Put("tokenData", Seeded::Holdings({{kCrowns, 100'000'000}}));
    OpenBag(Seeded::Bag({}));
    Tap("CapSlot");
    Tap("MaxLvBtn");
    EXPECT_FALSE(Shows("@EquipUpBase1"));
    EXPECT_TRUE(IsGray("MaxLvTxt"));
    Tap("Panel_EquipUp/ValueInfoTxt");
    EXPECT_TRUE(Shows("Panel_EquipUp")) << "the card is not the background";
    Tap("Panel_EquipUp/Panel");
    EXPECT_FALSE(Shows("Panel_EquipUp"));
}

TEST_F(EquipmentScenario, AHugeBagScrollsAndReusesItsCells)
{
    OpenBag(Seeded::MixedBag(500));
    const Vector2 start = Get("@EquipItemUI[7]").screen;
    Drag(start, start + Vector2{0, 300});
    Step(60);
    // The cell has to follow the finger for more than 250 of the 300 pixels, and the drag must not
    // count as a tap on the cell where it began.
    EXPECT_GT(Get("@EquipItemUI[7]").screen.y, start.y + 250);
    EXPECT_FALSE(Shows("Panel_EquipReplace"));

    OpenTab("Shop");
    // Counted after the shop has opened, so that only what reopening the bag creates could raise
    // it, and that must be nothing.
    const std::size_t created = Stats().created;
    OpenTab("Equip");
    EXPECT_EQ(Count("@EquipItemUI"), 500);
    EXPECT_EQ(Stats().created, created);
}
