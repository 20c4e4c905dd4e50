#include "progression/save/record_repair.h"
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

    /// Both modes with one weak box, the boss one level behind.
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

    /// Six cannons at their last stage, with more damage and rapid fire, in boxes of the last level; every
    /// main weapon at its last level, and the rider in the best pieces at the last slot levels. Against a
    /// boss no wagon's guns deal more.
    void BootStrongestAt(int level, int bossLevel)
    {
        using nlohmann::json;
        constexpr int kCannon = 6, kLastBoxLevel = 10, kLastStage = 5, kStepsPerStage = 5;
        constexpr int kBuffs[] = {6001, 6002, 6003, 6011};
        // Main weapons and slots count their levels from 0.
        constexpr int kLastMainLevel = 29, kLastSlotLevel = 59, kBestPiece = 8;
        json wagon = {{"levelEnum", 0}};
        for (int box = 0; box < 6; ++box)
            wagon["boxSaveDatas"].push_back(
                {{"lv", kLastBoxLevel},
                 {"weaponSaveData", {{"id", kCannon}, {"lv", kStepsPerStage}, {"stage", kLastStage}}}});
        for (int stage = 2; const int buff : kBuffs)
            wagon["weaponBuffChoose"][std::to_string(kCannon)].push_back({{"id", buff}, {"stage", stage++}});
        json mainWeapons, slots;
        for (int id = 1; id <= kCannon; ++id)
            mainWeapons["dic"][std::to_string(id)] = {{"id", id}, {"lv", kLastMainLevel}};
        for (int slot = 1; slot <= 4; ++slot)
            slots[std::to_string(slot)] = {
                {"lv", kLastSlotLevel},
                {"equipItemSaveData",
                 {{"userId", fmt::format("worn {}", slot)}, {"id", slot * 10 + kBestPiece}}}};

        PutSave(*this, Wealth::Extreme);
        wagon["levelId"] = level;
        Put("levelDataCommon", wagon.dump());
        wagon["levelId"] = bossLevel;
        wagon["levelEnum"] = 1;
        Put("levelDataBoss", wagon.dump());
        Put("weaponMainData", mainWeapons.dump());
        Put("equipData", json{{"playerEquipDic", slots}}.dump());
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

TEST_F(Extremes, TheFarthestLevelPlaysInBothModes)
{
    BootAt(kFarthestLevel);
    LoseRun();
    EXPECT_EQ(Record("levelDataCommon")["gold"], kMost);
    EXPECT_EQ(Record("levelDataCommon")["levelId"], kFarthestLevel);

    OpenTab("Boss");
    ExpectSoundTexts();
    Tap("BossBtn");
    LoseRun();
    EXPECT_EQ(Record("levelDataBoss")["gold"], kMost);
    EXPECT_GT(Record("playerData")["levelProcess_Boss"]["damage"], 0);
}

/// So no player gets there, and of the bosses that a save may hold, the one of most life falls in minutes.
TEST_F(Extremes, AtTheFarthestLevelTheStrongestWagonIsOverrunAndBeatsEveryBossInMinutes)
{
    constexpr int kLevels = 10, kMostLife = kFarthestLevel - kLevels;
    BootStrongestAt(kFarthestLevel, kMostLife);
    LoseRun();
    Tap("Panel_Reward/Panel"); // of the first wave, the one it passes
    OpenTab("Boss");
    Tap("BossBtn");
    Tap("StartBtn");
    Wait("Panel_Reward", kLongRun);
    EXPECT_EQ(Record("levelDataBoss")["levelId"], kMostLife + 1);
}

} // namespace
