/*
 * Tests the gold, levels and saving of a run through the object that Level() returns, against
 * table rows pinned to round numbers. The fixture's constructor pins the rows and boots, so tests
 * that pin more rows or edit saves.records boot again. A second Boot also checks saving, since
 * what is read after it has come through the save.
 */
#include "data/localization/localization_mgr.h"
#include "progression/models/game_response.h"
#include "progression/models/weapon_main_class_data.h"
#include "support/saved_game.h"

#include <climits>

using testing::ElementsAre;

namespace {

struct LevelModel : SavedGame {
    /// Weapon 1 costs 400 and starts at attack 10. Step n adds n attack for 10n gold; the first stage-up adds
    /// 100 for 1000.
    LevelModel()
    {
        Pin("lb_discreteconfig", 2, R"({"data1": [5, 0, 2]})");
        Pin("lb_discreteconfig", 3, R"({"data1": [100, 6]})");
        Pin("lb_discreteconfig", 8, R"({"data1": [30, 90]})");
        Pin("lb_boxconfig", 1, R"({"upDatas": 50})");
        Pin("lb_boxconfig", 2, R"({"upDatas": 80})");
        // A cost of 0 marks the last level, from which no upgrade is sold.
        Pin("lb_boxconfig", 3, R"({"upDatas": 0})");
        Pin("lb_weaponconfig", 1, R"({"price": 400})");
        Pin("lb_weaponmainxconfig", 1000, R"({"attack": 10})");
        Pin("lb_weaponupmaxconfig", 1001, R"({"attack": 100, "upDatas": 1000})");
        // Whole-number division puts steps 1 to 5 in stage 1 and 6 to 10 in stage 2. Only step 5
        // links to a stage-up row, through levelMax.
        for (int n = 1; n <= 10; ++n)
            Pin("lb_weaponupconfig", 999 + n,
                fmt::format(R"({{"attack": {}, "upDatas": {}, "stage": {}, "levelMax": {}}})", n, 10 * n,
                            (n + 4) / 5, n == 5 ? 1001 : 0));
        Pin("lb_energyconfig", 0, R"({"upDatas": 25})");
        Pin("lb_energyconfig", 1, R"({"upDatas": 0})");
        Boot();
    }

    static WeaponClassData& BuyWeapon()
    {
        const auto box = Level().CreateBox();
        box->BuyBoxWeapon(DesignTables().LB_WeaponConfig[1]);
        return *box->weaponClassData;
    }
};

TEST_F(LevelModel, ABoxRefundsAllThatWasPaidForItAlsoAfterARestart)
{
    Level().SetGold(600);
    BuyWeapon();
    for (int press = 0; press < 3; ++press)
        Level().UpBox(*Level().boxClassDatas[0]);
    // 600 less 400 for the weapon, 50 and 80 leaves 70; the third press meets the cost of 0 and
    // does nothing. The box is worth 630: the 530 spent here plus 100 that CreateBox did not take
    // from the gold.
    EXPECT_EQ(Level().gold, 70);
    EXPECT_EQ(Level().boxClassDatas[0]->GetGold(), 630);

    Boot();
    const auto box = Level().boxClassDatas[0];
    // The second call must pay nothing, so 70 + 630 = 700 arrives once. The copied pointer keeps
    // the box usable after it has left the list.
    Level().RemoveBox(*box);
    Level().RemoveBox(*box);
    EXPECT_EQ(Record("levelDataCommon")["gold"], 700);
    EXPECT_EQ(Record("levelDataCommon")["boxSaveDatas"].size(), 0u);
}

TEST_F(LevelModel, AWeaponClimbsItsStepsAndStages)
{
    int stageUps = 0;
    GameResponse::RefreshBoxWeapon->Add([&] { ++stageUps; });
    // SetGold adds to the gold. The weapon and five steps (10 + 20 + 30 + 40 + 50) leave 999, one
    // short of the stage-up, and the sixth press is refused at the top of the stage. Attack is 10
    // + 15 = 25.
    Level().SetGold(400 + 150 + 999);
    WeaponClassData& weapon = BuyWeapon();
    for (int press = 0; press < 6; ++press)
        weapon.UpWeapon();
    weapon.UpMaxWeapon();
    weapon.Refresh();
    EXPECT_EQ(std::tuple(weapon.stage, weapon.lv, weapon.attack, Level().gold), std::tuple(1, 5, 25, 999));

    // 999 + 131 pays the 1000 and then 60 and 70 for two steps; the third press finds no gold.
    // Attack becomes 25 + 100 + 6 + 7 = 138, and the weapon's own gold sums what was paid: 400 +
    // 150 + 1000 + 130 = 1680.
    Level().SetGold(1 + 60 + 70);
    weapon.UpMaxWeapon();
    for (int press = 0; press < 3; ++press)
        weapon.UpWeapon();
    EXPECT_EQ(stageUps, 1);

    Boot();
    const WeaponClassData& loaded = *Level().boxClassDatas[0]->weaponClassData;
    EXPECT_EQ(std::tuple(loaded.stage, loaded.lv, loaded.attack, loaded.gold), std::tuple(2, 2, 138, 1680));
}

TEST_F(LevelModel, AWeaponWithoutAMainWeaponStartsFromNoAttackAndSaysSo)
{
    const std::map<int, WeaponMainClassData> none;
    *WeaponClassData::mainWeapons = &none;
    Level().SetGold(400);
    EXPECT_EQ(BuyWeapon().attack, 0);
    EXPECT_THAT(Log::Errors(), ElementsAre(testing::HasSubstr("Weapon 1 has no main weapon")));
}

TEST_F(LevelModel, GoldStaysBetweenZeroAndTheLargestInt)
{
    EXPECT_EQ(Level().SetGold(-5), 0);
    Level().SetGold(100);
    EXPECT_EQ(Level().SetGold(INT_MAX), INT_MAX);
}

TEST_F(LevelModel, EnergyStopsAtItsLastLevel)
{
    Level().SetGold(100);
    Level().UpEnergy();
    Level().UpEnergy();
    EXPECT_EQ(Record("levelDataCommon")["energyLv"], 1);
    EXPECT_EQ(Level().gold, 75);
}

TEST_F(LevelModel, ALadderThatEndsEarlyNeverSavesALevelWithoutARow)
{
    // Giving a row another id removes it under its old key, so level 0 still offers a way up to a
    // level that has no row.
    Pin("lb_energyconfig", 1, R"({"id": 777})");
    Pin("lb_boxconfig", 2, R"({"id": 777})");
    Boot();
    Level().SetGold(100);
    // The throw must come before the 50 is taken, as the gold is still 100 after the restart.
    EXPECT_THROW(Level().UpBox(*Level().CreateBox()), cfg::KeyNotFoundError);
    Level().UpEnergy();
    Level().CaCheSave();

    Boot();
    EXPECT_EQ(Level().gold, 100);
    EXPECT_EQ(Level().energyLv, 0);
}

TEST_F(LevelModel, AGapInAWeaponsStepsIsLoggedAndEndsTheCountOfThatStage)
{
    Pin("lb_weaponupconfig", 1001, R"({"id": 777})");
    saves.records["levelDataCommon"] = R"({"boxSaveDatas": [{"weaponSaveData": {"id": 1, "lv": 2}}]})";
    Boot();
    // Step 2 is row 1001, so only step 1 counts, 10 + 1, though the save says level 2.
    EXPECT_EQ(Level().boxClassDatas.at(0)->weaponClassData->attack, 11);
    EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("Id:1001")));
}

TEST_F(LevelModel, TheGoldVideoPaysTheLastRunAfterItsCooldown)
{
    Level().SetGoldAD(10);
    // Row 8 of lb_discreteconfig sets 30 as the least the video pays and 90 seconds as its
    // cooldown. The least does not raise the run's own gold: 10 and 200 from the runs plus 200
    // from the video make 410.
    EXPECT_EQ(Level().GetGoldAD(), 30);
    Level().SetGoldAD(200);
    EXPECT_TRUE(Level().IsGoldADTime());
    Level().ReceiveGoldAD();
    EXPECT_EQ(Level().gold, 410);

    device.now = device.now.AddSeconds(89);
    Boot();
    EXPECT_FALSE(Level().IsGoldADTime());
    LocalizationMgr::AddLanguage("c_english", "time_seconds", "{0}s");
    EXPECT_EQ(Level().GetGoldADDtimeStr(), "1s");
    device.now = device.now.AddSeconds(1);
    EXPECT_TRUE(Level().IsGoldADTime());
}

TEST_F(LevelModel, ASetBackClockNeitherLocksNorReadiesTheGoldVideo)
{
    // The calendar and the game's own time pass together, unless the clock is set.
    const auto pass = [this](int seconds) {
        device.now = device.now.AddSeconds(seconds);
        StepSeconds(static_cast<float>(seconds));
    };
    const auto setClock = [this](int64_t seconds) { device.now = device.now.AddSeconds(seconds); };
    for (const int64_t back : {int64_t{60}, DateTime::kSecondsPerDay, 151 * DateTime::kSecondsPerDay}) {
        SCOPED_TRACE(back);
        Boot();
        Level().ReceiveGoldAD();
        const DateTime claim = Level().goldADTime;
        pass(10);
        // While the clock stands before the claim, the game's own time keeps the cooldown going.
        // Once the clock is put right the claim time is unchanged, and 10 + 20 + 59 seconds are
        // still one short of 90.
        setClock(-back);
        EXPECT_FALSE(Level().IsGoldADTime());
        pass(20);
        setClock(back);
        EXPECT_FALSE(Level().IsGoldADTime());
        EXPECT_EQ(Level().goldADTime, claim);
        pass(59);
        EXPECT_FALSE(Level().IsGoldADTime());
        pass(1);
        EXPECT_TRUE(Level().IsGoldADTime());

        // Left behind, the clock still gives the video within one cooldown of play.
        Level().ReceiveGoldAD();
        setClock(-back);
        LocalizationMgr::AddLanguage("c_english", "time_seconds", "{0}s");
        pass(89);
        EXPECT_EQ(Level().GetGoldADDtimeStr(), "1s");
        pass(1);
        EXPECT_TRUE(Level().IsGoldADTime());
    }
}

TEST_F(LevelModel, AGoldVideoNeverClaimedIsReadyWhateverTheClock)
{
    // A phone whose battery ran out may start again at the first second of 1970.
    for (const DateTime clock :
         {DateTime::From(1970, 1, 1), DateTime::From(1969, 12, 31), DateTime::From(1, 1, 1)}) {
        SCOPED_TRACE(clock.ToString());
        saves.records.clear();
        device.now = clock;
        Boot();
        // Unclaimed is saved as 1970-01-01T00:00:00, which the first clock equals and the others
        // precede. A claim made at that very second must still start a cooldown and not pass for
        // unclaimed.
        EXPECT_TRUE(Level().IsGoldADTime());
        Level().ReceiveGoldAD();
        EXPECT_FALSE(Level().IsGoldADTime());
    }
}

TEST_F(LevelModel, BuffsCountUpToTheStageAndAChainByItsHighestLink)
{
    Pin("lb_weaponbuffconfig", 1002, R"({"last_BuffLevel": 1001})");
    Boot();
    WeaponClassData& weapon = BuyWeapon();
    // The second entry for stage 3 replaces its -1. Since 1002 follows on from 1001, stage 4 lists
    // 1002 alone; back at stage 3 the later choice no longer counts and 1001 shows again.
    for (auto [stage, buff] : {std::pair{2, -1}, {3, -1}, {3, 1001}, {4, 1002}}) {
        weapon.stage = stage;
        Level().SetWeaponBuff(weapon, buff);
    }
    EXPECT_THAT(weapon.GetSkillInts(), ElementsAre(1002));
    EXPECT_FALSE(weapon.IsChooseSkill());
    weapon.stage = 3;
    EXPECT_THAT(weapon.GetSkillInts(), ElementsAre(1001));
    EXPECT_TRUE(weapon.IsChooseSkill());
}

TEST_F(LevelModel, TheNextLevelStartsAfreshAndTheListLoops)
{
    const int rows = static_cast<int>(DesignTables().LB_LevelConfig.DataList().size());
    Level().SetLevelId(rows);
    EXPECT_EQ(std::pair(Level().GetLoopLevelId(), Level().GetLevelLoopNum()), std::pair(rows, 1));
    Level().SetGoldAD(900);
    Level().ReceiveGoldAD();
    Level().UpEnergy();
    Level().SetWeaponBuff(BuyWeapon(), 1001);
    const auto onTheCar = Level().boxClassDatas[0];

    // The saved levelId goes on to rows + 1, which maps to level 1 of round 2. The run's gold,
    // boxes, energy and buffs are cleared, and goldAD returns to its least value, 30.
    Level().NextLevel();
    EXPECT_EQ(std::pair(Level().levelData->Id, Level().GetLevelLoopNum()), std::pair(1, 2));
    auto expected = R"({"gold": 0, "boxSaveDatas": [], "levelEnum": 0, "energyLv": 0, "goldAD": 30,
        "goldADTime": "1970-01-01T00:00:00", "weaponBuffChoose": {}})"_json;
    expected["levelId"] = rows + 1;
    EXPECT_EQ(Record("levelDataCommon"), expected);
    EXPECT_FALSE(onTheCar->IsUpBox());
}

TEST_F(LevelModel, ABeatenBossStaysBeatenButTheBossLevelNeverPassesTheCommonLevel)
{
    struct Case {
        int commonLevel;
        std::vector<int> bossLevels;
    };
    for (const auto& [commonLevel, bossLevels] : {Case{2, {2, 2}}, Case{4, {2, 3, 4, 4}}}) {
        Level().SetLevelId(commonLevel);
        Level(LevelEnum::Boss).SetLevelId(1);
        for (const int expected : bossLevels) {
            Level(LevelEnum::Boss).NextLevel();
            EXPECT_EQ(Level(LevelEnum::Boss).levelId, expected) << "at common level " << commonLevel;
        }
    }
}

TEST_F(LevelModel, TheLandscapeIsReplacedOnlyByAnother)
{
    AddResource("Prefabs/Levels/Plain.json", "{}");
    Pin("lb_levelconfig", 1, R"({"prefabName": "Plain"})");
    Pin("lb_levelconfig", 2, R"({"prefabName": "Nowhere"})");
    Boot();
    const Ref<Node> first = LevelMgr::Instance().GetSence(1, true);
    // An empty result here means that the landscape already stands, and the step shows that first
    // was kept. For row 2 nothing is returned either, yet the old landscape goes.
    EXPECT_FALSE(LevelMgr::Instance().GetSence(1, true));
    Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(LevelMgr::Instance().GetSence(2, true));
    Step();
    EXPECT_FALSE(first);
}

} // namespace
