#pragma once

#include "scenarios/menu_scenario.h"

#include <functional>

/// A scenario on the road. It replaces the game's balance with plain numbers, so that tuning breaks no test:
/// everything costs 10, nothing of the player's does damage, and every level is two short waves of imps that
/// need one bite for a box or the rider. A test pins what it needs on top of that, before it boots.
struct BattleScenario : MenuScenario {
    using Json = nlohmann::json;

    static constexpr int kPrice = 10, kKillGold = 20, kMonsterLife = 40, kBite = 100, kPlenty = 1'000'000;
    /// Frames. Only a test that fails waits this long.
    static constexpr int kPatience = 3600;

    struct Rider {
        int gun = 0, grenade = 0, life = kBite;
    };

    struct Road {
        std::vector<std::string> monsters = {"Imp"};
        int waves = 2;
        int fortLife = kPlenty;
    };

    BattleScenario();

    /// Overwrites fields in every row of a table, or in those that have the fields of `where`.
    void Pin(const std::string& file, const Json& fields, const Json& where = Json::object());
    void PinConstant(int row, const std::vector<int>& values);
    void PinRider(Rider rider);
    void PinRoad(const Road& road);
    /// The rows that the game will read.
    Json& Table(const std::string& file);

    /// With the pinned tables.
    void Boot();
    /// `boxes` are saved boxes, from the bottom up.
    void BootWith(int gold, std::string_view boxes = "");
    static std::string ArmedBox(int weaponId);

    /// Runs frames until it is so; throws when patience runs out.
    void Until(std::string_view what, const std::function<bool()>& isSo);
    /// Waits for the energy, and taps a skill's or the grenade's button.
    void Spend(const std::string& button);
    /// Waits for the run to be lost, and takes its gold back to the preparation screen. Gives the gold
    /// earned.
    int Lose(const std::string& button = "btn_Close");
    /// For a rider whose grenade has been pinned to fell a stronghold.
    void WinByGrenades();
    void CollectRewards();

    int Number(std::string_view selector) const { return std::stoi(Text(selector)); }
    int RunGold() const { return Number("txt_GoldNum"); }
    bool IsRiderDead() const { return Get("@Player").screen.x < 0; }
    Json Level() { return Record("levelDataCommon"); }
    int Gold() { return Level()["gold"]; }
    std::vector<int> BoxLevels();

private:
    std::map<std::string, Json> tables;
};
