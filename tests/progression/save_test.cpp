/*
 * Drives the saving code through whole starts of the game and looks at what is left on the device.
 * A typical test fills `saves.records` or leaves it empty, sets `device.now`, calls Boot(), and
 * compares the records, `setAsideReason` or `told`. These outlive a Boot(), so a second one in the
 * same test acts as the next launch and reads what the first wrote. Near the end, a few tests do
 * without Boot() and try the reading, writing and field-listing code directly.
 */
#include "data/tables/config_controller.h"
#include "progression/save/player_mgr.h"
#include "progression/save/record_store.h"
#include "support/saved_game.h"

#include <climits>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using Save = SavedGame;

TEST_F(Save, TheFirstStartWritesEightRecordsAndTheSecondChangesNone)
{
    Boot();
    EXPECT_EQ(saves.records.size(), 8u);
    EXPECT_EQ(Record("levelDataBoss"),
              R"({"gold": 0, "boxSaveDatas": [], "levelId": 1, "levelEnum": 1, "energyLv": 0,
        "goldAD": 0, "goldADTime": "1970-01-01T00:00:00", "weaponBuffChoose": {}})"_json);
    EXPECT_EQ(Record("playerData"), R"({"loginTime": "2026-01-01T12:00:00",
        "equipDraws": {"count": 0, "dateTime": "2026-01-01T12:00:00"},
        "gemDraws": {"count": 0, "dateTime": "2026-01-01T12:00:00"},
        "levelProcess_Normal": {"process": 0, "rewards": []}, "levelProcess_Boss": {"damage": 0}})"_json);
    EXPECT_EQ(Record("shopData"), R"({"shopSummonSaveData": {"lv": 1, "count": 0}})"_json);
    EXPECT_EQ(Record("tokenData"), R"({"dic": {}})"_json);
    EXPECT_EQ(Record("equipData")["playerEquipDic"].size(), 4u);
    EXPECT_EQ(
        Record("equipData")["playerEquipDic"]["4"]["equipItemSaveData"]["userId"].get<std::string>().size(),
        36u);

    // A copy of the whole set. The clock then moves on a minute, so a date stamped anew would
    // show, but stays within the day, so no counter is due for a reset.
    const auto first = saves.records;
    device.now = device.now.AddSeconds(60);
    Boot();
    EXPECT_EQ(saves.records, first);
}

TEST_F(Save, VideoCountersResetAtTheFirstStartOfADay)
{
    Boot();
    PlayerMgr::Instance().SetGemDraws();
    PlayerMgr::Instance().SetEquipDraws();
    device.now = DateTime::From(2026, 1, 1, 23, 59, 59);
    Boot();
    EXPECT_EQ(PlayerMgr::Instance().GetGemDraws(), 1);

    // Midnight of 2 January: both counters go to 0 and take the time of this start, while the
    // login time stays that of the very first one.
    device.now = device.now.AddSeconds(1);
    Boot();
    for (const char* counter : {"gemDraws", "equipDraws"})
        EXPECT_EQ(Record("playerData")[counter], R"({"count": 0, "dateTime": "2026-01-02T00:00:00"})"_json);
    EXPECT_EQ(PlayerMgr::Instance().GetLoginTime(), DateTime::From(2026, 1, 1, 12));
}

TEST_F(Save, TheDailyCountersMoveForwardOnlyAndRollOverInARunningGame)
{
    const DateTime day = DateTime::From(2026, 1, 1, 12);
    // Begins with an empty save at noon each time, so no call sees the videos of the one before.
    const auto watchedThenBoot = [&](int videos, DateTime later) {
        device.now = day;
        saves.records.clear();
        Boot();
        for (int i = 0; i < videos; ++i)
            PlayerMgr::Instance().SetGemDraws();
        device.now = later;
        Boot();
        return PlayerMgr::Instance().GetGemDraws();
    };
    // The counter is dated 1 January. 31 December is another day but an earlier one, so the 5
    // stay; a reset on any difference would hand out new videos for turning the clock back.
    EXPECT_EQ(watchedThenBoot(5, day.AddSeconds(-DateTime::kSecondsPerDay)), 5) << "the clock set back";
    EXPECT_EQ(watchedThenBoot(5, day.AddSeconds(-12 * 3600)), 5) << "and forward again the same day";
    EXPECT_EQ(watchedThenBoot(5, DateTime::From(2026, 1, 2)), 0);

    // No Boot() from here on: the setter and getter have to notice the new day themselves. The 2
    // of 23:59:59 reads 0 one second later, and the next video counts as 1.
    device.now = DateTime::From(2026, 1, 5, 23, 59, 59);
    PlayerMgr::Instance().SetEquipDraws();
    PlayerMgr::Instance().SetEquipDraws();
    EXPECT_EQ(PlayerMgr::Instance().GetEquipDraws(), 2);
    device.now = device.now.AddSeconds(1);
    EXPECT_EQ(PlayerMgr::Instance().GetEquipDraws(), 0);
    PlayerMgr::Instance().SetEquipDraws();
    EXPECT_EQ(Record("playerData")["equipDraws"], R"({"count": 1, "dateTime": "2026-01-06T00:00:00"})"_json);
}

TEST_F(Save, AGoldVideoClaimedAheadOfTheClockIsReadyWithinOneCooldownOfTheLaunch)
{
    Boot();
    const int cooldown = DesignTables().Read(cfg::discrete::kGoldVideoCooldown);
    // Starts the cooldown by the present clock. Once that is put back 151 days, a saved date taken
    // at its word would keep the video shut for 151 days more.
    Level().ReceiveGoldAD();
    device.now = device.now.AddSeconds(-151 * DateTime::kSecondsPerDay);
    Boot();
    EXPECT_FALSE(Level().IsGoldADTime());
    // The device clock and the game's frames advance together. One second short of the cooldown
    // the video is still shut; the last second opens it.
    device.now = device.now.AddSeconds(cooldown - 1);
    StepSeconds(static_cast<float>(cooldown - 1));
    EXPECT_FALSE(Level().IsGoldADTime());
    device.now = device.now.AddSeconds(1);
    StepSeconds(1);
    EXPECT_TRUE(Level().IsGoldADTime());
}

TEST_F(Save, EveryDateTheGameWritesReadsBack)
{
    saves.records["levelDataBoss"] = R"({"goldADTime": "1969-07-20T20:17:40"})";
    // 21 seconds past 23:59:50 falls in the year 10000, whose five digits do not fit the written
    // form. The date has to stop at the last second of 9999, and the second Boot() has to read it.
    device.now = DateTime::From(9999, 12, 31, 23, 59, 50).AddSeconds(21);
    Boot();
    Level().ReceiveGoldAD();
    Boot();
    EXPECT_EQ(saves.setAsideReason, "");
    EXPECT_EQ(Record("levelDataCommon")["goldADTime"], "9999-12-31T23:59:59");
    EXPECT_EQ(Record("levelDataBoss")["goldADTime"], "1969-07-20T20:17:40");
    EXPECT_EQ(Record("playerData")["loginTime"], "9999-12-31T23:59:59");
}

TEST_F(Save, KeptBossDamageAddsUpAndSaturates)
{
    Boot();
    // Each call adds to what is kept: 120 + 80 gives 200, also after a restart. Adding INT_MAX has
    // to stop at INT_MAX, as signed overflow is undefined in C++.
    PlayerMgr::Instance().SetProcess_Boss(120);
    PlayerMgr::Instance().SetProcess_Boss(80);
    Boot();
    EXPECT_EQ(PlayerMgr::Instance().GetBossProcess_Nor(), 200);
    PlayerMgr::Instance().SetProcess_Boss(INT_MAX);
    EXPECT_EQ(PlayerMgr::Instance().GetBossProcess_Nor(), INT_MAX);
    EXPECT_EQ(LevelMgr::SetMonsterLife(1'000'000, 100'000, 30), INT_MAX);
}

TEST_F(Save, AbsentFieldsKeepTheirDefaultsAndTheKeyDecidesTheMode)
{
    // The text has no `levelEnum`, so the key has to tell that this is the boss mode. A null map
    // counts as absent, and the empty box gets level 1 and no weapon.
    saves.records["levelDataBoss"] = R"({"gold": 7, "weaponBuffChoose": null, "boxSaveDatas": [{}]})";
    Boot();
    Level(LevelEnum::Boss).SetGold(1);
    EXPECT_EQ(Record("levelDataBoss")["gold"], 8);
    EXPECT_EQ(Record("levelDataBoss")["boxSaveDatas"], R"([{"lv": 1, "weaponSaveData": null}])"_json);
    EXPECT_EQ(Record("levelDataCommon")["gold"], 0);
}

TEST_F(Save, AnUnreadableRecordSetsTheSaveAsideBeforeAnyIsUsed)
{
    for (const char* text : {"", "{\"gold\": 1", "[]", R"({"gold": "1"})", R"({"gold": 2147483648})",
                             R"({"goldADTime": "noon"})", R"({"weaponBuffChoose": {"x": []}})"}) {
        saves.setAsideReason.clear();
        // The player record is sound and holds a damage of 5, yet the game has to start from 0:
        // one bad record puts the whole save aside, not just itself.
        saves.records = {{"levelDataBoss", text}, {"playerData", R"({"levelProcess_Boss": {"damage": 5}})"}};
        Boot();
        EXPECT_THAT(saves.setAsideReason, HasSubstr("levelDataBoss")) << text;
        EXPECT_EQ(PlayerMgr::Instance().GetBossProcess_Nor(), 0);
    }
}

TEST_F(Save, DeepNestingDoesNotOverflowTheStack)
{
    // The brackets balance, so the text is well-formed. A parser that calls itself for each level
    // would go 200,000 calls deep.
    const std::string nest = std::string(200'000, '[') + std::string(200'000, ']');
    saves.records = {{"levelDataBoss", R"({"gold": )" + nest + R"(, "levelId": 1})"}};
    Boot();
    EXPECT_THAT(saves.setAsideReason, HasSubstr("levelDataBoss"));
}

/// Without a copy to fall back on, that is. Each value is the one that the start would otherwise trip over.
TEST_F(Save, AValueThatTheGameCannotUseGivesWayToTheNearestUsableOneAndThePlayerIsTold)
{
    Pin("lb_discreteconfig", cfg::discrete::kMostBoxes.row, R"({"data1": [10, 9]})");
    std::string manyBoxes = "[{}";
    for (int i = 1; i < 20'000; ++i)
        manyBoxes += ",{}";
    manyBoxes += "]";
    struct Case {
        const char* key;
        std::string text;
        const char* told;
    };
    const Case cases[] = {
        {"levelDataCommon", R"({"boxSaveDatas": [{"lv": 0}]})", "box 1 level 0, nearest usable 1"},
        {"levelDataCommon", R"({"boxSaveDatas": [{"weaponSaveData": {"id": 0}}]})", "box 1 weapon id 0"},
        {"levelDataCommon", R"({"boxSaveDatas": [{"weaponSaveData": {"id": 1, "lv": 778}}]})", "level 778"},
        {"levelDataCommon", R"({"boxSaveDatas": [{"weaponSaveData": {"id": 1, "stage": -7}}]})", "stage -7"},
        {"levelDataCommon", R"({"gold": -5, "levelId": 0})", "the gold -5, nearest usable 0"},
        {"levelDataBoss", R"({"levelId": 1001})", "the level 1001, nearest usable 1000"},
        {"levelDataCommon", R"({"boxSaveDatas": )" + manyBoxes + "}",
         "20000 boxes, of which the car holds the first 9"},
        {"levelDataBoss", R"({"energyLv": -1})", "the energy level -1"},
        {"levelDataBoss", R"({"weaponBuffChoose": {"1": [{"id": 777, "stage": 2}]}})",
         "buff 777 of weapon 1"},
        {"equipData", R"({"playerEquipDic": {"1": {"equipItemSaveData": {"id": 9999}}}})",
         "piece in slot 1 9999"},
        {"equipData", R"({"playerEquipDic": {"9": {}}, "equipList": [{"id": 9999}]})", "slot 9"},
        {"shopData", R"({"shopSummonSaveData": {"lv": 0}})", "the summon level 0, nearest usable 1"},
        {"weaponMainData", R"({"dic": {"1": {"id": 1, "lv": 777}}})", "main weapon 1 777"},
        {"playerData", R"({"levelProcess_Normal": {"rewards": [9999]}})", "a wave reward 9999"},
        // Halfway between the rows 101 and 103: the lower one wins.
        {"playerData", R"({"levelProcess_Normal": {"rewards": [102]}})",
         "a wave reward 102, nearest usable 101"},
        {"tokenData", R"({"dic": {"1": {"id": 1, "num": -1}}})", "currency 1 -1, nearest usable 0"},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.text.substr(0, 80));
        saves.records = {{damaged.key, damaged.text}};
        saves.told.clear();
        EXPECT_NO_THROW(Boot());
        // Exactly one message per start, even where a text has two bad values, as with gold -5 and
        // level 0.
        EXPECT_THAT(saves.told, ElementsAre(AllOf(HasSubstr(damaged.key), HasSubstr(damaged.told))));
        EXPECT_EQ(saves.setAsideReason, "");

        const auto repaired = saves.records;
        // The repair has to last: another start changes no record and adds no message. `told` is
        // not cleared in between, so its size stays 1.
        Boot();
        EXPECT_EQ(saves.records, repaired);
        EXPECT_EQ(saves.told.size(), 1u);
    }
}

TEST_F(Save, AMalformedTableStopsTheStartWithItsPlace)
{
    Pin("lb_boxconfig", 2, R"({"hp": "many"})");
    // A wrong value in a design table is not replaced as one in a save is: the start throws,
    // naming table, row and key.
    EXPECT_THAT([&] { Boot(); }, ThrowsMessage<ContentError>(HasSubstr(R"(lb_boxconfig, row 2, key "hp")")));
}

TEST_F(Save, ASaveWrittenByAnEarlierVersionReadsAndWritesBackTheSame)
{
    // Compares character by character, so field order and spacing count too. The type cannot be
    // deduced from the arguments, hence the explicit `operator()` in the calls below.
    const auto same = [&]<class Record>(const std::string& key, const std::string& text) {
        saves.records[key] = text;
        EXPECT_EQ(ToJsonText(ReadRecord<Record>(key)), text);
    };
    same.operator()<LevelSaveData>(
        "levelDataCommon",
        R"({"gold":1234,"boxSaveDatas":[{"lv":3,"weaponSaveData":{"id":2,"lv":4,"stage":2}},)"
        R"({"lv":1,"weaponSaveData":null}],"levelId":7,"levelEnum":0,"energyLv":5,"goldAD":90,)"
        R"("goldADTime":"2026-03-09T08:07:06","weaponBuffChoose":{"2":[{"id":11,"stage":2},{"id":-1,"stage":3}]}})");
    same.operator()<PlayerSaveData>(
        "playerData",
        R"({"loginTime":"2025-12-31T23:59:59","equipDraws":{"count":2,"dateTime":"2026-01-02T03:04:05"},)"
        R"("gemDraws":{"count":4,"dateTime":"2026-01-02T00:00:00"},)"
        R"("levelProcess_Normal":{"process":6,"rewards":[3,1,3]},"levelProcess_Boss":{"damage":77}})");
    same.operator()<ShopSaveData>("shopData", R"({"shopSummonSaveData":{"lv":3,"count":17}})");
    same.operator()<TokenSaveData>("tokenData", R"({"dic":{"1":{"id":1,"num":500},"10":{"id":10,"num":2}}})");
    same.operator()<ItemSaveData>("itemData", R"({"dic":{"3":{"id":3,"num":8}}})");
    same.operator()<WeaponMainSaveData>("weaponMainData", R"({"dic":{"2":{"id":2,"lv":9}}})");
    same.operator()<EquipSaveData>(
        "equipData", R"({"playerEquipDic":{"1":{"lv":4,"equipItemSaveData":{"userId":"a-b","id":101}}},)"
                     R"("equipList":[{"userId":"c-d","id":102},{"userId":"e-f","id":103}]})");
}

// A constant and a plain member stand between the saved ones and must not be visited. The map type
// contains a comma, at which the preprocessor splits macro arguments, so SAVED has to accept a
// type in two pieces.
struct NewRecord {
    SAVED_RECORD(NewRecord);
    static constexpr int kNotSaved = 0;
    SAVED(first, int) = 1;
    int notSaved = 0;
    SAVED(second, std::map<int, std::string>);
    SAVED(third, DateTime);
};

TEST(SavedFields, EveryDeclaredMemberIsVisitedInOrder)
{
    NewRecord record;
    std::vector<std::string> names;
    save::ForEachField(record, [&](const char* name, auto&) { names.push_back(name); });
    EXPECT_THAT(names, testing::ElementsAre("first", "second", "third"));
    // The visitor gets the member itself, not a copy: writing through it turns the initial 1 of
    // `first` into 0.
    save::ForEachField(record, [](const char*, auto& field) { field = {}; });
    EXPECT_EQ(record.first, 0);
}

TEST_F(Save, TheCurveAssetLoads)
{
    const auto& curves = ConfigController::Instance().animationCurConfig;
    ASSERT_TRUE(curves);
    EXPECT_FLOAT_EQ(curves->acceleration.Evaluate(0.5f), 0.25f);
}

} // namespace
