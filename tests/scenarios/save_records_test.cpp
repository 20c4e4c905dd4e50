/*
 * Boots the game over an empty, a dated and several damaged saves and compares the JSON that it
 * commits. Put plants a record while the game is not running, Boot loads it and mends it where
 * needed, and Record reads back the result. Tests that expect errors end with one more Quit and
 * Boot, because the inherited TearDown then checks that the mended save starts without any.
 */
#include "scenarios/scenario.h"

#include <filesystem>
#include <set>

using nlohmann::json;
using namespace testing;

namespace {

struct SaveRecordsScenario : Scenario {
    json AllRecords()
    {
        json records;
        // Record throws for a key that has nothing committed, so such a key is left out here and
        // shows as a difference in the comparison.
        for (const char* key : {"levelDataCommon", "levelDataBoss", "weaponMainData", "tokenData", "itemData",
                                "equipData", "shopData", "playerData"})
            if (CommittedRecord(key))
                records[key] = Record(key);
        return records;
    }

    SaveRecordsScenario() { options.now = DateTime::From(2026, 3, 9, 12); }
};

// The two times are the first and the last second of the 9th, on either side of the noon at which
// the game boots. Both counters survive only if calendar days are compared, not hours passed.
constexpr const char* kWatchedOnTheNinth = R"({"loginTime": "2026-02-01T08:00:00",
    "equipDraws": {"count": 2, "dateTime": "2026-03-09T00:00:00"},
    "gemDraws": {"count": 3, "dateTime": "2026-03-09T23:59:59"},
    "levelProcess_Normal": {"process": 1, "rewards": []}, "levelProcess_Boss": {"damage": 70}})";

} // namespace

TEST_F(SaveRecordsScenario, TheFirstBootWritesTheDefaultsAndTheSecondReadsThemBack)
{
    Boot();
    const json first = AllRecords();

    json expected = json::parse(R"({
        "levelDataCommon": {"gold": 0, "boxSaveDatas": [], "levelId": 1, "levelEnum": 0, "energyLv": 0,
                            "goldAD": 0, "goldADTime": "1970-01-01T00:00:00", "weaponBuffChoose": {}},
        "weaponMainData": {"dic": {}}, "tokenData": {"dic": {}}, "itemData": {"dic": {}},
        "equipData": {"equipList": []},
        "shopData": {"shopSummonSaveData": {"lv": 1, "count": 0}},
        "playerData": {"loginTime": "2026-03-09T12:00:00",
                       "equipDraws": {"count": 0, "dateTime": "2026-03-09T12:00:00"},
                       "gemDraws": {"count": 0, "dateTime": "2026-03-09T12:00:00"},
                       "levelProcess_Normal": {"process": 0, "rewards": []}, "levelProcess_Boss": {"damage": 0}}})");
    expected["levelDataBoss"] = expected["levelDataCommon"];
    expected["levelDataBoss"]["levelEnum"] = 1;
    // The ids differ from run to run, so each piece is copied from the actual record into the
    // expected one. The set then proves the four ids distinct, and the pattern proves their form.
    std::set<std::string> guids;
    for (const char* slot : {"1", "2", "3", "4"}) {
        const json piece = first.at("equipData").at("playerEquipDic").at(slot).at("equipItemSaveData");
        guids.insert(piece.at("userId"));
        expected["equipData"]["playerEquipDic"][slot] = {{"lv", 0}, {"equipItemSaveData", piece}};
    }
    EXPECT_EQ(first, expected);
    EXPECT_THAT(guids, AllOf(SizeIs(4), Each(MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"))));

    Relaunch();
    EXPECT_EQ(AllRecords(), first);
}

TEST_F(SaveRecordsScenario, OnlyABootOnALaterDayResetsTheVideoCounters)
{
    json player = json::parse(kWatchedOnTheNinth);
    Put("playerData", player.dump());
    Boot();
    EXPECT_EQ(Record("playerData"), player);

    // Midnight is one second after the time in gemDraws, yet already a new day. The other fields,
    // the old loginTime among them, have to stay as they were.
    options.now = DateTime::From(2026, 3, 10);
    Relaunch();
    player["equipDraws"] = player["gemDraws"] = {{"count", 0}, {"dateTime", "2026-03-10T00:00:00"}};
    EXPECT_EQ(Record("playerData"), player);
}

TEST_F(SaveRecordsScenario, ASaveThatNamesAMissingRowGivesWayToTheLastGoodCopy)
{
    Boot();
    const json good = AllRecords();
    Quit();

    Put("levelDataBoss", R"({"boxSaveDatas": [{"lv": 777}]})");
    Boot();
    // All records are compared, not just the damaged one, so a mix of old and new records would
    // fail.
    EXPECT_EQ(AllRecords(), good);
    EXPECT_THAT(Stats().errors,
                ElementsAre(AllOf(HasSubstr("levelDataBoss: box 1 level 777"),
                                  HasSubstr("the copy from the last good start takes its place"))));
    Quit();
    Boot();
}

TEST_F(SaveRecordsScenario, WithoutACopyADamagedValueGivesWayToTheNearestUsableOne)
{
    Put("levelDataBoss", R"({"boxSaveDatas": [{"lv": 777}], "levelEnum": 1})");
    Boot();
    EXPECT_EQ(Record("levelDataBoss")["boxSaveDatas"],
              json::parse(R"([{"lv": 10, "weaponSaveData": null}])"));
    EXPECT_THAT(Stats().errors, ElementsAre(HasSubstr("nearest usable 10")));
    Quit();
    Boot();
}

TEST_F(SaveRecordsScenario, WhenTheCopyHoldsDamagedValuesTooTheLatestSaveGoesOnRepaired)
{
    Put("levelDataBoss", R"({"boxSaveDatas": [{"lv": 777}], "levelEnum": 1})");
    // The copy is taken between the two Puts, so it holds the damaged box but not the gold.
    // Finding 5 gold afterwards proves that the game went on with the latest save and not with the
    // copy.
    std::filesystem::copy_file(options.dataFolder + "/save.db", options.dataFolder + "/save.last-good.db");
    Put("levelDataCommon", R"({"gold": 5})");
    Boot();
    EXPECT_EQ(Record("levelDataCommon")["gold"], 5);
    EXPECT_EQ(Record("levelDataBoss")["boxSaveDatas"][0]["lv"], 10);
    EXPECT_THAT(Stats().errors, ElementsAre(HasSubstr("the copy from the last good start takes its place"),
                                            HasSubstr("and so does the copy")));
    Quit();
    Boot();
}
