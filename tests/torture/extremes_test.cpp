#include "scenarios/menu_scenario.h"
#include "torture/ordeal.h"

#include <fmt/core.h>

namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLongRun = 5 * 60 * 60;

struct Extremes : MenuScenario {
    void ExpectSoundTexts() const
    {
        for (const SeenObject& label : Find("@Text")) {
            EXPECT_THAT(*label.text, Not(testing::ContainsRegex("(^|[^a-z])(-[0-9]|(nan|inf)$)")))
                << label.name;
            EXPECT_FALSE(*label.overflows) << label.name << ": " << *label.text;
        }
    }

    void BootAt(int level)
    {
        PutSave(*this, Wealth::Extreme);
        for (const char* mode : {"Common", "Boss"})
            Put(fmt::format("levelData{}", mode),
                fmt::format(
                    R"({{"levelId": {}, "gold": {}, "boxSaveDatas": [{{"weaponSaveData": {{"id": 1}}}}]}})",
                    mode == std::string_view("Boss") ? level - 1 : level, kMost));
        Boot();
    }

    /// Against such monsters the wagon is lost; a life that had wrapped around would hand it the win.
    void LoseRun()
    {
        Tap("StartBtn");
        for (int frame = 0; frame < kLongRun && !Shows("Panel_GameFail"); frame += 30) {
            for (const SeenObject& monster : Find("@MonsterBase"))
                ASSERT_GT(monster.maxLife, 10'000) << monster.name;
            Step(30);
        }
        Step(30);
        ExpectSoundTexts();
        Tap("Panel_GameFail/ADBtn");
        Step(180);
        ExpectSoundTexts();
    }
};

TEST_F(Extremes, FullPursesStayFullAndStillPay)
{
    PutSave(*this, Wealth::Extreme);
    Boot();
    Tap("GoldADBtn");
    ExpectSoundTexts();
    EXPECT_EQ(Record("levelDataCommon")["gold"], kMost);
    const int price = std::stoi(Text("BuyBoxTxt"));
    Tap("BuyBoxBtn");
    EXPECT_EQ(Record("levelDataCommon")["gold"], kMost - price);

    OpenTab("Shop");
    Tap("GemStore/AD_Btn");
    ExpectSoundTexts();
    EXPECT_EQ(Record("playerData")["gemDraws"]["count"], 1);
    EXPECT_EQ(SavedTokens(kGems), kMost);

    for (const char* button :
         {"EquipTab", "ResolveBtn", "Panel_ResolveConfirm/ConfirmBtn", "Panel_Reward/Panel", "GunSlot"}) {
        Tap(button);
        ExpectSoundTexts();
    }
    EXPECT_EQ(SavedItems(9), kMost);
    Tap("MaxLvBtn");
    EXPECT_THAT(SavedItems(9), testing::AllOf(testing::Gt(0), testing::Lt(kMost)));
    for (const char* button : {"Panel_EquipUp/Panel", "WeaponTab", "BossTab"}) {
        Tap(button);
        ExpectSoundTexts();
    }
}

TEST_F(Extremes, TheFarthestLevelsPlayInBothModes)
{
    for (const int level : {1'000'000, kMost}) {
        SCOPED_TRACE(level);
        BootAt(level);
        LoseRun();
        EXPECT_EQ(Record("levelDataCommon")["gold"], kMost);
        EXPECT_EQ(Record("levelDataCommon")["levelId"], level);

        OpenTab("Boss");
        ExpectSoundTexts();
        Tap("BossBtn");
        LoseRun();
        EXPECT_EQ(Record("levelDataBoss")["gold"], kMost);
        EXPECT_GT(Record("playerData")["levelProcess_Boss"]["damage"], 0);
        EXPECT_THAT(Stats().errors, testing::IsEmpty());
        Quit();
    }
}

} // namespace
