/*
 * Loads the shipped tables with a single file altered in memory and compares what the load reports
 * with the text it should give. LoadWith feeds the altered JSON to cfg::Tables, and RefusalOf
 * turns a cfg::TableError into its report. One kind of case is written out by hand as a file, an
 * edit and a report. EveryDeclaredRule makes the other kind itself, by walking the field
 * descriptions that row types offer through VisitFields and breaking the fields that carry a rule.
 * A few tests skip the load and build beans or tables straight from JSON literals.
 */
#include "support/shipped_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using nlohmann::json;

namespace {

/// The shipped tables, with one file edited.
cfg::Tables LoadWith(const std::string& edited, const std::function<void(json&)>& edit)
{
    // The loader is asked for a file by name, and root is this call's own value, so an edit does
    // not leak into a later load. A name that matches no file edits nothing, and the tables then
    // load as shipped. Returning a prvalue builds the tables directly in the caller's object, so
    // no move comes between setting the links from row to row and using them.
    return cfg::Tables([&](const std::string& file) {
        json root = ShippedTable(file);
        if (file == edited)
            edit(root);
        return root;
    });
}

/// What the load says of the shipped tables with one file edited, or "" if it takes them.
std::string RefusalOf(const std::string& edited, const std::function<void(json&)>& edit)
{
    // Only a TableError counts as a refusal. Another exception, such as a JSON error thrown by the
    // edit itself, passes through and fails the test instead of being taken for a report.
    try {
        LoadWith(edited, edit);
        return "";
    } catch (const cfg::TableError& error) {
        return error.Report();
    }
}

TEST(Tables, FieldsAreReadByKind)
{
    // An enum value with no check on its range stays 99, and fractions are cut toward zero: 2.9
    // gives 2 and -2.9 gives -2, where rounding down would give -3. The unknown key "extra" is
    // ignored.
    const cfg::LB_ItemType amount(R"({"type": 99, "id": 2.9, "num": -2.9, "extra": []})"_json);
    EXPECT_EQ(static_cast<int>(amount.Type), 99);
    EXPECT_EQ(amount.Id, 2);
    EXPECT_EQ(amount.Num, -2);

    // An absent key and a null both leave the optional name empty, but a value of another kind is
    // still an error.
    EXPECT_FALSE(cfg::AudioSet(R"({"Value": 1})"_json).Name);
    EXPECT_FALSE(cfg::AudioSet(R"({"Name": null, "Value": 1})"_json).Name);
    EXPECT_THROW(cfg::AudioSet(R"({"Name": 5, "Value": 1})"_json), cfg::TableFormatError);
}

TEST(Tables, MalformedRowsFailWithoutAMessage)
{
    // Each row departs from a good one in a single way: a string for a number, a key in the wrong
    // case, a null, 2147483648 (one more than a 32-bit int holds), a bool, and an array in place
    // of the object.
    for (const char* row :
         {R"({"damage": "5", "impactForce": 0})", R"({"Damage": 5, "impactForce": 0})",
          R"({"damage": null, "impactForce": 0})", R"({"damage": 2147483648, "impactForce": 0})",
          R"({"damage": true, "impactForce": 0})", R"([5, 0])"}) {
        try {
            cfg::LB_HurtData::DeserializeLB_HurtData(json::parse(row));
            // Reached only when the row was accepted. It records the failure without leaving the
            // loop, so the remaining rows are still tried.
            ADD_FAILURE() << row;
        } catch (const cfg::TableFormatError& error) {
            // A bean on its own does not say where the fault lies. File, row and key appear in the
            // report of a whole load, which the next test reads.
            EXPECT_STREQ(error.what(), "") << row;
        }
    }
}

TEST(Tables, AFaultIsReportedWithItsFileRowAndKey)
{
    // Reports count rows from 1 while the edits index from 0, so breaking rows[2] is reported as
    // row 3. A duplicate is blamed on the later of the two rows. A fault inside a nested bean
    // names both keys, the outer one first.
    const struct {
        const char* file;
        std::function<void(json&)> edit;
        const char* report;
    } cases[] = {
        {"lb_monsterconfig", [](json& rows) { rows[2]["audio_Dead"].erase("Value"); },
         R"(lb_monsterconfig, row 3, key "audio_Dead", key "Value": missing or of the wrong kind)"},
        {"lb_boxconfig", [](json& rows) { rows[1]["id"] = 1; }, "lb_boxconfig, row 2: duplicate key 1"},
        {"lb_bulletconfig", [](json& rows) { rows[0]["name"] = rows[1]["name"] = "Twin"; },
         R"(lb_bulletconfig, row 2: duplicate key "Twin")"},
        {"lb_bulletconfig", [](json& rows) { rows[0]["paramsDic"] = R"([["a", "1"], ["a", "2"]])"_json; },
         R"(lb_bulletconfig, row 1, key "paramsDic": duplicate key "a")"},
        {"lb_bulletconfig", [](json& rows) { rows[0]["paramsDic"] = R"([["a"]])"_json; },
         R"(lb_bulletconfig, row 1, key "paramsDic": missing or of the wrong kind)"},
        {"lb_generalaudioconfig", [](json& rows) { rows.push_back(rows[0]); },
         "lb_generalaudioconfig: table mode=one, but size != 1"},
    };
    // The whole text is compared, so a change in the wording of a report has to be made here as
    // well.
    for (const auto& [file, edit, report] : cases)
        EXPECT_EQ(RefusalOf(file, edit), report);
}

TEST(Tables, AbsentRowsAreNullOrThrow)
{
    // An empty table is valid. The two lookups differ on an absent id: GetOrDefault gives null,
    // and the index operator throws.
    const cfg::LB_BoxConfig boxes(json::array());
    EXPECT_EQ(boxes.GetOrDefault(1), nullptr);
    EXPECT_THROW(boxes[1], cfg::KeyNotFoundError);

    // Comparing addresses shows that both lookups hand out the row stored in DataList and not a
    // copy. The id "a" is not found as a name, so the two indexes are kept apart.
    const cfg::LB_ParticleConfig particles(R"([{"id": "a", "name": "b", "path": "", "detial": ""}])"_json);
    EXPECT_EQ(particles.GetById("a"), &particles.DataList()[0]);
    EXPECT_EQ(particles.GetByName("b"), &particles.DataList()[0]);
    EXPECT_EQ(particles.GetByName("a"), nullptr);
}

TEST(Tables, LinksReachLaterTablesAndOnlyStageUpsAndBaseIdsMayNameNoRow)
{
    // No level 999 exists, yet this link may stay open: the load succeeds and leaves the pointer
    // null.
    const cfg::Tables tables = LoadWith("lb_weaponupconfig", [](json& rows) { rows[0]["levelMax"] = 999; });
    EXPECT_EQ(tables.LB_WeaponUpConfig.DataList()[0].LevelMax_Ref, nullptr);
    // Comparing with GetOrDefault checks that the link points to the very row the other table
    // holds under that id.
    for (const cfg::WeaponData& weapon : tables.LB_WeaponConfig.DataList())
        EXPECT_EQ(weapon.WeaponMainAttack_Ref,
                  tables.LB_WeaponMainxConfig.GetOrDefault(weapon.WeaponMainAttack));

    const cfg::LevelData& level = tables.LB_LevelConfig[1];
    EXPECT_EQ(level.BossRewardId_Ref, &tables.LB_NormalRewardConfig[level.BossRewardId]);
    // A wave may have no reward. Its link is then null, and the optional is dereferenced only when
    // it holds an id.
    for (const auto& [number, wave] : level.ParamsDic)
        EXPECT_EQ(wave.WaveReward_Ref,
                  wave.WaveReward ? &tables.LB_NormalRewardConfig[*wave.WaveReward] : nullptr);
    const cfg::LevelWeaponConfigData& offer = tables.LB_LevelWeaponConfig[1];
    // An ASSERT, because the loop below indexes Weapons_Ref by the size of Weapons and would read
    // past the end if the links were fewer.
    ASSERT_EQ(offer.Weapons_Ref.size(), offer.Weapons.size());
    for (std::size_t i = 0; i < offer.Weapons.size(); ++i)
        EXPECT_EQ(offer.Weapons_Ref[i], &tables.LB_WeaponConfig[offer.Weapons[i]]);
}

/// Breaks, one at a time, every field of a first row (and of the first bean inside it) that declares a link
/// or an amount, and expects the load to refuse each by file, row and key. A field declared tomorrow is
/// broken too.
class EveryDeclaredRule {
public:
    // One case: root is the complete content of the file with a single value broken, place is how
    // the report must begin, and fault is a piece of text it must contain.
    struct Broken {
        std::string file;
        json root;
        std::string place, fault;
    };

    EveryDeclaredRule()
    {
        // Loaded only so that ForEachTable has tables to pass. The callback uses the table's type
        // and file name and reads the JSON anew.
        const cfg::Tables shipped(ShippedTable);
        cfg::Tables::ForEachTable(shipped, [&]<class Table>(const Table&, const char* file) {
            const json root = ShippedTable(file);
            // A table without rows has nothing at "/0" to break.
            if (!root.empty())
                Walk<typename Table::RowType>(file, root, json::json_pointer("/0"),
                                              std::string(file) + ", row 1");
        });
    }

    std::vector<Broken> broken;

private:
    // Must stay an id that no shipped table uses. If a row had it, the broken link would resolve
    // and the load would not refuse it.
    static constexpr int kNoRow = 987654321;

    template<class Bean>
    void Walk(const std::string& file, const json& root, const json::json_pointer& at,
              const std::string& place)
    {
        // The fold calls Visit once per field, and the type of the field picks the value and rule
        // that Visit branches on.
        Bean::VisitFields([&](auto... fields) { (Visit(file, root, at, place, fields), ...); });
    }

    template<class Bean, class Value, class Rule>
    void Visit(const std::string& file, const json& root, const json::json_pointer& at,
               const std::string& place, const cfg::Field<Bean, Value, Rule>& field)
    {
        // The JSON pointer and the readable place grow together. For a key "id" in a first row
        // they are "/0/id" and the file name followed by: row 1, key "id".
        const json::json_pointer member = at / field.key;
        const std::string here = place + ", key \"" + field.key + "\"";
        // Links are recognised by their rule before the kind of value is looked at. Otherwise a
        // vector of linked ids would fall into the container branch, which breaks nothing for
        // plain ints.
        if constexpr (requires { field.rule.absent; }) {
            // A link that may name no row is passed over, as the load would accept it. For a list
            // of ids the bad one is wrapped in an array, so the kind stays right and only the id
            // can be at fault.
            if (field.rule.absent != cfg::Absent::Allowed)
                Break(file, root, member,
                      std::is_same_v<Value, std::vector<int>> ? json::array({kNoRow}) : json(kNoRow), here,
                      "has the id " + std::to_string(kNoRow));
        } else if constexpr (std::is_same_v<Rule, cfg::NotNegative>) {
            // The negative integer nearest the bound, so a check that let -1 pass would show.
            Break(file, root, member, -1, here, "-1 is below 0");
        } else if constexpr (std::derived_from<Value, cfg::TableBean>) {
            Walk<Value>(file, root, member, here);
        } else if constexpr (requires { typename Value::value_type; }) {
            using Element = typename Value::value_type;
            // Only the first element is broken, and an empty list offers none. Index 0 in the
            // pointer is element 1 in the report.
            if constexpr (std::derived_from<Element, cfg::TableBean>)
                if (!root.at(member).empty())
                    Walk<Element>(file, root, member / 0, here + ", element 1");
        } else if constexpr (requires(Value map) { map.begin()->second; }) {
            using Entry = std::decay_t<decltype(std::declval<Value>().begin()->second)>;
            if constexpr (std::derived_from<Entry, cfg::TableBean>)
                if (!root.at(member).empty())
                    Walk<Entry>(file, root, member / 0 / 1,
                                here + ", entry " + root.at(member / 0 / 0).dump());
        }
    }

    void Break(const std::string& file, const json& root, const json::json_pointer& member, const json& value,
               const std::string& place, const std::string& fault)
    {
        // Works on a copy, so each case differs from the shipped file in one value. Writing
        // through the pointer also adds the key when the row leaves it out.
        json edited = root;
        edited[member] = value;
        broken.push_back({file, std::move(edited), place, fault});
    }
};

TEST(Tables, EveryDeclaredLinkAndAmountIsCheckedAtLoad)
{
    const EveryDeclaredRule rules;
    // Guards against a walk that finds nothing, in which case the loop below would pass without
    // checking a thing.
    EXPECT_GE(rules.broken.size(), 20u);
    for (const EveryDeclaredRule::Broken& broken : rules.broken) {
        // The stored root already holds the broken value, so the edit just replaces the whole file
        // with it.
        const std::string report = RefusalOf(broken.file, [&](json& rows) { rows = broken.root; });
        // The colon ends the place, so a report that names a deeper key does not match. An
        // accepted load gives an empty report and fails here too.
        EXPECT_THAT(report, testing::StartsWith(broken.place + ": "));
        EXPECT_THAT(report, testing::HasSubstr(broken.fault)) << broken.place;
    }
}

TEST(Tables, RulesTheGameReliesOnAreCheckedAtLoad)
{
    // Builds an edit for the row with the given id. The returned lambda keeps its own copies of id
    // and edit, because it runs long after this call has ended.
    const auto constants = [](int id, auto&& edit) {
        return [id, edit](json& rows) {
            for (json& row : rows)
                if (row["id"] == id)
                    edit(row);
        };
    };
    // The id must be in the file, since erasing the end iterator is not valid.
    const auto withoutRow = [](int id) {
        return [id](json& rows) {
            rows.erase(std::ranges::find_if(rows, [id](const json& row) { return row["id"] == id; }));
        };
    };
    // Counted from the shipped file, so adding a level does not break the expected text below.
    const std::string levels = std::to_string(ShippedTable("lb_levelconfig").size());
    // Several reports quote shipped data, such as the ids 1000 and 1002 or the 3 waves of the
    // first level, and change with it. Some edits break two rules at once, and the report shows
    // which is found first: putting piece 11 in data1[3] leaves Armor without a piece and gives
    // Gun two, and Gun is the one reported.
    const struct {
        const char* file;
        std::function<void(json&)> edit;
        std::string report;
    } cases[] = {
        {"lb_weaponconfig", [](json& rows) { rows[0]["weaponMainAttack"] = 99999; },
         R"(lb_weaponconfig, row 1, key "weaponMainAttack": no WeaponMainData has the id 99999)"},
        {"lb_weaponmainxconfig", [](json& rows) { rows[0]["nextLevel"] = rows[2]["id"]; },
         R"(lb_weaponmainxconfig, row 1, key "nextLevel": the next level is 1002, not the row after 1000)"},
        {"lb_discreteconfig", withoutRow(8),
         "lb_discreteconfig: no row has the id 8 (least gold of the gold video)"},
        {"lb_discreteconfig", constants(2, [](json& row) { row["data1"] = json::array(); }),
         "lb_discreteconfig, id 2: data1 has no index 0 (levels in a weapon stage)"},
        {"lb_discreteconfig", constants(13, [](json& row) { row["data3"].erase(1); }),
         "lb_discreteconfig, id 13: data3 has no index 1 (share of the energy video)"},
        {"lb_discreteconfig", constants(3, [](json& row) { row["data1"][0] = -1000; }),
         "lb_discreteconfig, id 3: data1[0] is -1000, below 0 (gold for a box)"},
        {"lb_discreteconfig", constants(2, [](json& row) { row["data1"][0] = 0; }),
         "lb_discreteconfig, id 2: data1[0] is 0, below 1 (levels in a weapon stage)"},
        {"lb_discreteconfig", constants(2, [](json& row) { row["data1"][2] = 0; }),
         "lb_discreteconfig, id 2: data1[2] is 0, below 1 (the highest weapon stage)"},
        {"lb_discreteconfig", constants(3, [](json& row) { row["data1"][1] = 1'000'000'000; }),
         "lb_discreteconfig, id 3: data1[1] is 1000000000, above 100 (most boxes on the car)"},
        {"lb_discreteconfig", constants(13, [](json& row) { row["data3"][0] = 0; }),
         "lb_discreteconfig, id 13: data3[0] is 0, and it divides (divisor of the energy video)"},
        {"lb_weaponconfig", [](json& rows) { rows[0]["weaponAttack"] = 0; },
         R"(lb_weaponconfig, row 1, key "weaponAttack": no WeaponUpData has the id 0)"},
        {"lb_discreteconfig", constants(4, [](json& row) { row["data1"].erase(3); }),
         "lb_discreteconfig, id 4: data1 has no piece for the slot Armor; it needs one for each of the 4 "
         "slots"},
        {"lb_discreteconfig", constants(4, [](json& row) { row["data1"][3] = 11; }),
         "lb_discreteconfig, id 4: data1 gives the slot Gun a second piece, 11"},
        {"lb_discreteconfig", constants(4, [](json& row) { row["data1"][0] = 5; }),
         "lb_discreteconfig, id 4: data1 names the equipment 5, which no row has"},
        {"lb_discreteconfig", constants(5, [](json& row) { row["data1"][1] = 777; }),
         "lb_discreteconfig, id 5: no PlayerEquipData has the id 777"},
        {"lb_levelconfig", [](json& rows) { rows[1]["id"] = 99; },
         "lb_levelconfig, row 2: the id 99 leaves a gap: the ids run from 1 to the number of rows, " +
             levels},
        {"lb_levelconfig", [](json& rows) { rows = json::array(); }, "lb_levelconfig: has no rows"},
        {"lb_playerweaponconfig", [](json& rows) { rows = json::array(); },
         "lb_playerweaponconfig: no row has the id 1, the gun the rider carries"},
        {"lb_playerweaponconfig", [](json& rows) { rows[0]["id"] = 2; },
         "lb_playerweaponconfig: no row has the id 1, the gun the rider carries"},
        {"lb_energyconfig", [](json& rows) { rows.erase(0); },
         "lb_energyconfig: no row has the id 0, the level a new game starts on"},
        {"lb_equiplotteryconfig", [](json& rows) { rows.erase(0); },
         "lb_equiplotteryconfig: no row has the id 1, the level a new game starts on"},
        {"lb_equiplotteryconfig", [](json& rows) { rows[0]["EquipLotteryList"].erase(7); },
         R"(lb_equiplotteryconfig, row 1, key "EquipLotteryList": 7 weights, where each of the 8 rarities needs one)"},
        {"lb_levelconfig", [](json& rows) { rows[0]["ParamsDic"][0][0] = 7; },
         R"(lb_levelconfig, row 1, key "ParamsDic": the wave 7 leaves a gap: the waves run from 1 to their number, 3)"},
        {"lb_equipconfig",
         [](json& rows) {
             // With the rows of EquipType 4 gone, no Rare piece is left. The rule spans two
             // tables, so the report blames the lottery row that can still draw Rare and not the
             // file that was edited.
             json kept = json::array();
             std::ranges::copy_if(rows, std::back_inserter(kept),
                                  [](const json& row) { return row["EquipType"] != 4; });
             rows = kept;
         },
         R"(lb_equiplotteryconfig, row 1, key "EquipLotteryList": Rare can be drawn, but lb_equipconfig has no piece of it)"},
        {"lb_equiplotteryconfig", [](json& rows) { rows[0]["EquipLotteryList"][1] = -1; },
         R"(lb_equiplotteryconfig, row 1, key "EquipLotteryList": the weight of Great is below 0)"},
    };
    for (const auto& [file, edit, report] : cases)
        EXPECT_EQ(RefusalOf(file, edit), report);
}

TEST(Tables, BeansDescribeThemselves)
{
    // The ids are pinned as literals, so a change to the id of either type fails here.
    EXPECT_EQ(cfg::LevelData().GetTypeId(), 347258158);
    EXPECT_EQ(cfg::AudioSet().GetTypeId(), 1040544972);
    // A comma follows the last field too. The value 0.5 is exact in binary, so its text does not
    // depend on rounding.
    EXPECT_EQ(cfg::AudioSet("bang", 0.5f).ToString(), "{ Name:bang,Value:0.5,}");
}

} // namespace
