/*
 * Gives the game its design tables with plain numbers in them, then plays by tapping buttons and
 * stepping frames. The constructor and the Pin functions edit copies held in `tables`; Boot()
 * hands these over as resources before the game starts, so pins have to come first. The waiting
 * helpers give up after a set number of frames, so a battle that never gets there does not hang
 * the test.
 */
#include "scenarios/battle_scenario.h"

#include "support/shipped_tables.h"

#include <fmt/core.h>

BattleScenario::BattleScenario()
{
    PinConstant(cfg::discrete::kBoxPrice.row, {kPrice, 6});
    PinConstant(cfg::discrete::kGoldVideoLeast.row, {5 * kPrice, 180});
    PinConstant(cfg::discrete::kGrenadeEnergy.row, {1});
    PinConstant(cfg::discrete::kKillGold.row, {kKillGold});
    PinConstant(cfg::discrete::kStrongholdGold.row, {100 * kPlenty});
    PinConstant(cfg::discrete::kBossHitGold.row, {kKillGold});
    // A zero stays zero, as does a `consume` of 0 further down: a row that takes nothing still
    // takes nothing, and the others get one plain amount.
    for (const char* file : {"lb_boxconfig", "lb_energyconfig", "lb_weaponupconfig", "lb_weaponupmaxconfig"})
        for (Json& row : Table(file))
            row["upDatas"] = row["upDatas"] == 0 ? 0 : kPrice;
    for (const char* file : {"lb_weaponmainxconfig", "lb_weaponupconfig", "lb_weaponupmaxconfig"})
        Pin(file, {{"attack", 0}});
    for (Json& row : Table("lb_weaponconfig"))
        row.update({{"price", kPrice}, {"consume", row["consume"] == 0 ? 0 : 1}});
    Pin("lb_weaponskillconfig", {{"attack_Basic", 0}});
    Pin("lb_levelweaponconfig", {{"weapons", {1, 2, 3}}});
    Pin("lb_energyconfig", {{"recover", 2}});
    Pin("lb_playerweaponconfig", {{"shootSpeed", 0.8}});
    Pin("lb_boxconfig", {{"hp", kBite}});
    Pin("lb_throwingobjconfig", {{"boomR", 6}, {"boomTime", 1.2}, {"forceX", 300}, {"forceY", 200}});
    Pin("lb_monsterconfig", {{"life", kMonsterLife}, {"speed", 150}, {"LB_HurtData", {{"damage", kBite}}}});
    PinRider({});
    PinRoad({});
}

BattleScenario::Json& BattleScenario::Table(const std::string& file)
{
    Json& rows = tables[file];
    // The first request finds the null that `operator[]` has just inserted and loads the table;
    // later ones get the edited rows.
    if (rows.is_null())
        rows = ShippedTable(file);
    return rows;
}

void BattleScenario::Pin(const std::string& file, const Json& fields, const Json& where)
{
    for (Json& row : Table(file)) {
        // Writing `where` into a copy changes nothing exactly when the row already has those
        // values. With an id of 5, row 5 stays equal and is patched, while row 4 does not; an
        // empty `where` matches each row.
        Json matching = row;
        matching.update(where);
        // The patch merges nested objects, so pinning `damage` keeps its neighbours, but it
        // replaces an array whole.
        if (matching == row)
            row.merge_patch(fields);
    }
}

void BattleScenario::PinConstant(int row, const std::vector<int>& values)
{
    Pin("lb_discreteconfig", {{"data1", values}}, {{"id", row}});
}

void BattleScenario::PinRider(Rider rider)
{
    // Life is split over slots 3 and 4: 100 becomes 50 and 50. An odd life would lose 1 to the
    // integer division.
    for (int slot = 1; const int stat : {rider.gun, rider.grenade, rider.life / 2, rider.life / 2})
        Pin("lb_equipconfig", {{"LB_ProPerty", {{"num", stat}}}}, {{"PlayerEquipType", slot++}});
}

void BattleScenario::PinRoad(const Road& road)
{
    Json spawns = Json::array();
    for (const Json& monster : Table("lb_monsterconfig"))
        if (std::ranges::count(road.monsters, monster["name"].get<std::string>()) > 0)
            spawns.push_back({{"monsterId", monster["id"]}, {"monsterinterval", 1.5}});

    Json waves = Json::array();
    // Of two waves, the first changes at 0.5 and the last at 1. Without the casts, integer
    // division would turn the 0.5 into 0.
    for (int wave = 1; wave <= road.waves; ++wave) {
        waves.push_back({wave,
                         {{"waveChangePoint", static_cast<float>(wave) / static_cast<float>(road.waves)},
                          {"waveMSpawn", spawns},
                          {"waveMLifeMul", 1},
                          {"waveStrongholdID", 1},
                          {"waveStrongLife", road.fortLife},
                          {"waveReward", Table("lb_normalrewardconfig")[0]["id"]}}});
    }
    Pin("lb_levelconfig", {{"levelDis", 16 * road.waves},
                           {"ParamsDic", waves},
                           {"mul_Life", 0},
                           {"mul_Attack", 0},
                           {"mul_gold", 0}});
}

void BattleScenario::Boot()
{
    for (const auto& [file, rows] : tables)
        AddResource("Config/output_json/" + file + ".json", rows.dump());
    MenuScenario::Boot();
}

void BattleScenario::BootWith(int gold, std::string_view boxes)
{
    Put("levelDataCommon", fmt::format(R"({{"gold": {}, "boxSaveDatas": [{}]}})", gold, boxes));
    Boot();
}

std::string BattleScenario::ArmedBox(int weaponId)
{
    return Json{{"weaponSaveData", {{"id", weaponId}}}}.dump();
}

void BattleScenario::Until(std::string_view what, const std::function<bool()>& isSo)
{
    // Asks before it steps, so a condition that already holds costs no frame.
    for (int frame = 0; !isSo(); ++frame) {
        if (frame == kPatience)
            throw std::runtime_error(fmt::format("waited in vain until {}", what));
        Step();
    }
}

void BattleScenario::Spend(const std::string& button)
{
    Until(button + " is ready",
          [&] { return !Shows(button + "/Image_Gray") && !Shows(button + "/img_UseableMask"); });
    Tap(button + "/btn_Use");
}

int BattleScenario::Lose(const std::string& button)
{
    Wait("Panel_GameFail", kPatience);
    // Read before the tap, which closes the panel.
    const int earned = Number("Panel_GameFail/txt_Gold");
    Tap("Panel_GameFail/" + button);
    Step(70);
    CollectRewards();
    return earned;
}

void BattleScenario::WinByGrenades()
{
    // At most 3600 / 120 = 30 throws. It returns quietly when none of them wins, so the caller has
    // to look for the panel.
    for (int frames = 0; frames < kPatience && !Shows("Panel_GameWin"); frames += 120) {
        Tap("grenadeLoader");
        for (int frame = 0; frame < 90 && !Shows("Panel_GameWin"); ++frame)
            Step();
    }
}

void BattleScenario::CollectRewards()
{
    // The condition itself does the tapping, once per frame while the panel shows; with no panel
    // it holds at once.
    Until("the rewards are collected", [this] {
        if (Shows("Panel_Reward"))
            Tap("Panel_Reward/Panel");
        return !Shows("Panel_Reward");
    });
}

std::vector<int> BattleScenario::BoxLevels()
{
    std::vector<int> levels;
    // `level` keeps the record alive through the loop; a reference into the temporary that Level()
    // returns could dangle.
    for (const Json level = Level(); const Json& box : level["boxSaveDatas"])
        levels.push_back(box["lv"]);
    return levels;
}
