#include "scenarios/battle_scenario.h"

#include <algorithm>

// A screen writes its numbers in one form: "4231" beside "1.5K" reads as two kinds of number.

namespace {

struct NumberForms : BattleScenario {
    static constexpr int kStrong = 4231;

    /// The texts below `selector` that hold a number of four digits or more in full.
    std::vector<std::string> LongNumbers(const std::string& selector) const
    {
        std::vector<std::string> found;
        for (const SeenObject& text : Find(selector + "/@Text"))
            if (text.text && text.text->size() >= 4 && std::ranges::all_of(*text.text, ::isdigit))
                found.push_back(text.name + ": " + *text.text);
        return found;
    }
};

} // namespace

TEST_F(NumberForms, StrongAttacksAndStatsReadInTheShortFormOfThePricesBesideThem)
{
    Pin("lb_weaponmainxconfig", {{"attack", kStrong}});
    Pin("lb_equipconfig", {{"LB_ProPerty", {{"proPerty", 1}, {"num", kStrong}}}}, {{"PlayerEquipType", 1}});
    Put("levelDataCommon", Seeded::ArmedLevel(20, {1}));
    // The armory opens after the first boss.
    Put("levelDataBoss", R"({"levelId": 2, "levelEnum": 1})");
    Put("tokenData", Seeded::Holdings({{kCrowns, 1'500}}));
    Boot();
    EXPECT_THAT(LongNumbers("@BoxItemUI"), testing::IsEmpty());

    OpenTab("Weapon");
    EXPECT_THAT(LongNumbers("@WeaponMainItemUI"), testing::IsEmpty());
    OpenTab("Equip");
    Tap("GunSlot");
    EXPECT_THAT(LongNumbers("Panel_EquipUp"), testing::IsEmpty());
}
