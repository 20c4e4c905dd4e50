/*
 * Plays whole runs through the driver and its screens: open the menu, start, hurt or kill
 * something, then read gold, panels, tokens and the saved record. The tests act on the driver in
 * logic and its spawner, while the texts and buttons are looked up in the scene. Open comes before
 * Start, and the spawner's boss or stronghold is used after Start. Table values that a test counts
 * on are pinned before Open.
 */
#include "battle/battle_run.h"
#include "battle/hud/energy_button.h"
#include "battle/hud/game_progress_bar.h"
#include "battle/hud/panel_game_fail.h"
#include "battle/hud/panel_game_win.h"
#include "battle/weapons/weapon_base.h"
#include "progression/managers/token_mgr.h"
#include "progression/save/player_mgr.h"

namespace {

struct DriverTest : BattleRun {
    // The list is gathered anew from the window at each call, so it follows buttons that were
    // added or removed since.
    static std::vector<SingleSkillLoader*> SkillButtons()
    {
        return PanelMainGameLevelHelper::Window()->node->GetAllInTree<SingleSkillLoader>();
    }

    // Needs a started run in boss mode, as the pointer is followed without a check.
    MonsterBase& Boss() { return *logic->monsterCreater->nowBoss; }
};

TEST_F(DriverTest, StrongholdDamageIsCarriedTowardsTheNextCoin)
{
    // One coin per 66 damage. The hits add up to 50, 80, 131, 132 and 264, which gives 0, 1, 1, 2
    // and 4 coins in total. Dropping the remainder after a hit would lose the second coin, since
    // 51 and 1 are each below 66.
    Pin("lb_discreteconfig", cfg::discrete::kStrongholdGold.row, R"({"data1": [66]})");
    Open();
    Start();
    WaveStronghold& fort = *logic->monsterCreater->nowWaveStronghold;
    // Enough life to outlast the 264 damage dealt below.
    fort.SetLife(10000);
    for (const auto& [damage, gold] : {std::pair{50, 0}, {30, 1}, {51, 1}, {1, 2}, {132, 4}}) {
        fort.Hurt(Hit(damage));
        EXPECT_EQ(logic->gold, gold) << "after a hit of " << damage;
    }
    // The gold itself is counted at once, but its text is read after the coins had time to land.
    StepSeconds(2.5f);
    EXPECT_EQ(TextOf("txt_GoldNum"), "4");
}

// The first number is the gain and the second the total after it. A gain of 1 can land before a
// gain of 10 that set out earlier, and the late one must not put the text back to 10.
TEST_F(DriverTest, CoinsThatLandOutOfOrderLeaveTheNewestTotal)
{
    Open();
    Start();
    (*MainGameLogic::onGamingGetGold)(10, 10, {});
    (*MainGameLogic::onGamingGetGold)(1, 11, {});
    StepSeconds(1.5f);
    EXPECT_EQ(TextOf("txt_GoldNum"), "11");

    (*MainGameLogic::onGamingGetGold)(10, 21, {});
    // The coins worth 10 are still on their way here. If they landed in the next run, the text
    // would show 21 instead of 0.
    logic->ForceReset();
    Start();
    StepSeconds(1);
    EXPECT_EQ(TextOf("txt_GoldNum"), "0") << "coins of the run before";
}

TEST_F(DriverTest, TheScreensAndTheSpawnerFollowTheModeTheDriverIsIn)
{
    Open();
    // Boss comes up twice, so that each mode is also entered from the other one and leftovers of
    // the previous mode would show.
    for (const LevelEnum mode : {LevelEnum::Boss, LevelEnum::Common, LevelEnum::Boss}) {
        MenuBattleHelper::Hide();
        MenuBattleHelper::Show(mode);
        const bool isBoss = mode == LevelEnum::Boss;
        ASSERT_EQ(logic->levelEnum, mode);
        EXPECT_EQ(PopupHelper::Window()->node->FindDescendant("Boss_Obj")->IsActive(), isBoss);
        EXPECT_EQ(MenuBattleHelper::Window()->node->FindDescendant("ReturnBg")->IsActive(), isBoss);
        EXPECT_EQ(Stack().boxScenes.size(), logic->GetLevelClassData()->GetBoxClassDatas().size());

        // The spawner is asked after Start, whereas the screens above already have to fit the mode
        // when the menu is shown.
        Start();
        EXPECT_EQ(logic->monsterCreater->levelEnum(), mode);
        EXPECT_EQ(logic->monsterCreater->TryGetNowBoss() != nullptr, isBoss);
        EXPECT_EQ(logic->monsterCreater->waveStrongholds.empty(), isBoss);
        logic->ForceReset();
        PopupHelper::Hide();
    }
}

TEST_F(DriverTest, TheTitleAndTheWaveBarShowTheLevel)
{
    Pin("lb_levelconfig", 1, R"({"Tile_1": "Collect"})");
    Open();
    PopupHelper::Show(logic->levelEnum);
    EXPECT_EQ(TextOf("CommonTitle1_Txt"), "1:Collect");

    Start();
    GameProgressBar& bar = *Find("gameProgressBar")->Get<GameProgressBar>();
    // Five segments with chests at the second and fourth, counted from 1.
    bar.SetData(5, {2, 4});
    bar.GoNextBar();
    bar.GoNextBar();
    std::string chests;
    for (const Node* segment : Find("trans_Parent_Bars")->Children()) {
        const auto shows = [&](const char* name) { return segment->FindDescendant(name)->IsActive(); };
        // One letter per segment: o for an open chest, c for a closed one, a dash for none. Two
        // steps forward open the chest at 2 and leave the one at 4 closed.
        chests += shows("obj_BoxOpen") ? 'o' : shows("obj_BoxClose") ? 'c' : '-';
    }
    EXPECT_EQ(chests, "-o-c-");
}

// The reward is 7 taken twice, 14, and not the 10.5 that a plain product with 1.5 would give.
TEST_F(DriverTest, KillGoldGrowsInWholeStepsWithTheLoop)
{
    Pin("lb_discreteconfig", cfg::discrete::kKillGold.row, R"({"data1": [7]})");
    Pin("lb_levelconfig", 1, R"({"mul_gold": 1.5})");
    Open();
    Start();
    logic->monsterCreater->Spawn(1)->Kill();
    EXPECT_EQ(logic->gold, 14);
}

TEST_F(DriverTest, AWaveRewardsOnlyTheFirstTimeItIsPassed)
{
    Open();
    const auto& waves = Level().levelData->ParamsDic;
    const auto passAllButTheLast = [&] {
        Start();
        // Stops with one wave left, because felling the last stronghold would win the level and
        // move on to the next.
        while (logic->nowProcess + 1 < static_cast<int>(waves.size()))
            FellStronghold();
        logic->ForceReset();
        return Record("playerData")["levelProcess_Normal"];
    };
    const nlohmann::json first = passAllButTheLast();
    EXPECT_EQ(first["process"], waves.size() - 1);
    EXPECT_FALSE(first["rewards"].empty());
    // The second pass has to leave the saved record as it was, rewards included.
    EXPECT_EQ(passAllButTheLast(), first);
}

TEST_F(DriverTest, AWinConvertsItsGoldAndClearsTheCar)
{
    Open();
    AddBoxes({kMachineGun, kNoWeapon});
    Start();
    // Gives the car time to leave its start, so that the x of 0 checked below comes from the
    // reset.
    StepSeconds(1);
    // Read before the win, since the converted gold is added to what is already banked. 250 gold
    // turns into 2, with no fraction kept.
    const int banked = TokenMgr::Instance().GetTokenNum(TokenMgr::kBankedGold);
    logic->gold = 250;
    logic->GameWin();
    EXPECT_EQ(TextOf("txt_Convert"), "2");
    TapOn("SureBtn");

    EXPECT_EQ(TokenMgr::Instance().GetTokenNum(TokenMgr::kBankedGold), banked + 2);
    EXPECT_EQ(Level().levelId, 2);
    EXPECT_TRUE(Stack().boxScenes.empty());
    EXPECT_EQ(logic->carPos().x, 0);
    EXPECT_NEAR(Find("umbrellaTrans")->Position().y, logic->car->GetTopPos().y, 0.01f);
    EXPECT_FALSE(PanelMainGameLevelHelper::IsShown());
}

TEST_F(DriverTest, AWinAfterTheRidersDeathIsTheOnlyResult)
{
    // The panel of the lost game comes up about 2 seconds after the death. After 1 second the win
    // arrives before it and must keep it away; after 3 seconds the win has to replace the panel
    // already shown.
    for (const float secondsDead : {1.f, 3.f}) {
        Open();
        Start();
        logic->player->Kill();
        StepSeconds(secondsDead);
        EXPECT_EQ(Panel_GameFailHelper::IsShown(), secondsDead > 2);
        FellAllStrongholds();
        StepSeconds(3);
        EXPECT_TRUE(Panel_GameWinHelper::IsShown());
        EXPECT_FALSE(Panel_GameFailHelper::IsShown());
        // The win also puts the dead rider back on top of the car.
        EXPECT_LT(Distance(logic->playerPos(), logic->car->GetTopPos()), 0.01f);
    }
}

TEST_F(DriverTest, NothingCountsAfterAWin)
{
    Open();
    Start();
    FellAllStrongholds();
    MonsterCreater& spawner = *logic->monsterCreater;
    // The spawner's events are raised by hand, as if a kill, a hit and a fall came in late. None
    // may pay gold, save progress or win a second time, which would take the level past 2.
    spawner.onOneMonsterDead({});
    spawner.onOneWaveStrongholdHit({}, Hit(100000));
    spawner.onOneWaveStrongholdDead({});
    spawner.onLastWaveStrongholdDead();
    logic->GameOver();
    StepSeconds(3);

    EXPECT_EQ(logic->gold, 0);
    EXPECT_EQ(PlayerMgr::Instance().GetNowProcess_Nor(), 0);
    EXPECT_EQ(Level().levelId, 2);
    EXPECT_FALSE(Panel_GameFailHelper::IsShown());
}

TEST_F(DriverTest, BossDamageIsKeptFromALostTryAndClearedByTheWin)
{
    Open(LevelEnum::Boss);
    TokenMgr::Instance().AddToken(TokenMgr::kBossKey, 2);
    const int keys = TokenMgr::Instance().GetTokenNum(TokenMgr::kBossKey);
    Start();
    const int life = Boss().life;
    Boss().Hurt(Hit(120));
    EXPECT_THAT(TextOf("Propress_Txt"), testing::StartsWith("120/"));
    logic->player->Kill();
    // Just past the 2 seconds after which the panel of the lost game appears.
    StepSeconds(2.1f);
    TapOn("btn_Close");
    const int kept = PlayerMgr::Instance().GetBossProcess_Nor();
    EXPECT_EQ(kept, 120);

    Start();
    EXPECT_EQ(Boss().life, life - kept);
    // More than the boss has left, as it came back with 120 less.
    Boss().Hurt(Hit(life));
    EXPECT_EQ(PlayerMgr::Instance().GetBossProcess_Nor(), 0);
    // The lost try and the winning one take a single key between them.
    EXPECT_EQ(TokenMgr::Instance().GetTokenNum(TokenMgr::kBossKey), keys - 1);
}

TEST_F(DriverTest, KeptDamageThatCoversTheBossWinsAfterTheStart)
{
    Open(LevelEnum::Boss);
    // Close below the largest 32-bit int, 2147483647, and far more than the boss's life.
    PlayerMgr::Instance().SetProcess_Boss(2'000'000'000);
    std::string events;
    MainGameLogic::onGameStart->Add([&] { events += "start "; });
    MainGameLogic::onGameWin->Add([&] { events += "win"; });
    Start();
    // The win falls within Start itself, yet listeners must hear of the start first. Afterwards
    // neither the game nor the car may be left running.
    EXPECT_EQ(events, "start win");
    EXPECT_FALSE(logic->isGameRuning() || logic->car->isRun);
}

TEST_F(DriverTest, TwinWeaponsShareOneButtonThatPaysOnceAndCoolsDown)
{
    Open();
    AddBoxes({kMachineGun, kFlamethrower, kMachineGun});
    Start();
    // Three weapons of two kinds make two buttons, the first for both machine guns.
    ASSERT_EQ(SkillButtons().size(), 2u);
    const SingleSkillLoader& button = *SkillButtons()[0];
    // The comma lets a frame pass before the position is read.
    const Vector2 place = (Step(), button.node->Position());
    Tap(place);
    EXPECT_FALSE(button.isCooldown) << "pressed without energy";

    logic->AddEnergy(100);
    Step();
    Tap(place);
    // The second tap meets the cooldown, so the cost is taken from the 100 once.
    Tap(place);
    EXPECT_EQ(logic->energy, 100 - Box(0).GetWeaponEnergyCost());
    StepSeconds(button.cooldown + 0.1f);
    EXPECT_TRUE(button.isEnable);

    // The flamethrower was alone of its kind, so its button goes with its box.
    Box(1).boxHurt->Kill();
    EXPECT_EQ(SkillButtons().size(), 1u);
}

TEST_F(DriverTest, OnlyAWeaponWithASkillGetsAButton)
{
    constexpr int kChainsaw = 3, kRocket = 4;
    Open();
    AddBoxes({kRocket, kChainsaw, kRocket});
    Start();
    ASSERT_EQ(SkillButtons().size(), 1u);
    // The cost is that of the box in the middle, so the one button belongs to the chainsaw and the
    // two rockets have none.
    EXPECT_EQ(SkillButtons()[0]->energyNeed, Box(1).GetWeaponEnergyCost());
}

TEST_F(DriverTest, ABuffChosenJustBeforeTheStartLowersTheCostOnItsButton)
{
    Open();
    AddBoxes({kMachineGun});
    // Taken before the buff is set, as the cost to compare with after the start.
    const int fullCost = Box(0).GetWeaponEnergyCost();
    const auto& buffs = DesignTables().LB_WeaponBuffConfig.DataList();
    const auto thrift = std::find_if(buffs.begin(), buffs.end(),
                                     [](auto& row) { return row.Name.find("Energy") != std::string::npos; });
    // Guards the use of thrift below, should the table have no such buff.
    ASSERT_NE(thrift, buffs.end());
    WeaponClassData& gun = *Box(0).boxClassData->weaponClassData;
    gun.stage = 2;
    Level().SetWeaponBuff(gun, thrift->Id);

    Start();
    EXPECT_LT(Box(0).GetWeaponEnergyCost(), fullCost);
    // The button must show the lowered cost, so it may not be filled from the value before the
    // buff.
    EXPECT_EQ(SkillButtons().at(0)->energyNeed, Box(0).GetWeaponEnergyCost());
}

} // namespace
