#include "support/shipped_tables.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

/// The shipped tables, with one file edited.
cfg::Tables LoadWith(const std::string& edited, const std::function<void(json&)>& edit)
{
    return cfg::Tables([&](const std::string& file) {
        json root = ShippedTable(file);
        if (file == edited)
            edit(root);
        return root;
    });
}

TEST(Tables, FieldsAreReadByKind)
{
    const cfg::LB_ItemType amount(R"({"type": 99, "id": 2.9, "num": -2.9, "extra": []})"_json);
    EXPECT_EQ(static_cast<int>(amount.Type), 99);
    EXPECT_EQ(amount.Id, 2);
    EXPECT_EQ(amount.Num, -2);

    EXPECT_FALSE(cfg::AudioSet(R"({"Value": 1})"_json).Name);
    EXPECT_FALSE(cfg::AudioSet(R"({"Name": null, "Value": 1})"_json).Name);
    EXPECT_THROW(cfg::AudioSet(R"({"Name": 5, "Value": 1})"_json), cfg::TableFormatError);
}

TEST(Tables, MalformedRowsFailWithoutAMessage)
{
    for (const char* row :
         {R"({"damage": "5", "impactForce": 0})", R"({"Damage": 5, "impactForce": 0})",
          R"({"damage": null, "impactForce": 0})", R"({"damage": 2147483648, "impactForce": 0})",
          R"({"damage": true, "impactForce": 0})", R"([5, 0])"}) {
        try {
            cfg::LB_HurtData::DeserializeLB_HurtData(json::parse(row));
            ADD_FAILURE() << row;
        } catch (const cfg::TableFormatError& error) {
            EXPECT_STREQ(error.what(), "") << row;
        }
    }
}

TEST(Tables, AFaultIsReportedWithItsFileRowAndKey)
{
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
    for (const auto& [file, edit, report] : cases) {
        try {
            LoadWith(file, edit);
            ADD_FAILURE() << report;
        } catch (const cfg::TableError& error) {
            EXPECT_EQ(error.Report(), report);
        }
    }
}

TEST(Tables, AbsentRowsAreNullOrThrow)
{
    const cfg::LB_BoxConfig boxes(json::array());
    EXPECT_EQ(boxes.GetOrDefault(1), nullptr);
    EXPECT_THROW(boxes[1], cfg::KeyNotFoundError);

    const cfg::LB_ParticleConfig particles(R"([{"id": "a", "name": "b", "path": "", "detial": ""}])"_json);
    EXPECT_EQ(particles.GetById("a"), &particles.DataList()[0]);
    EXPECT_EQ(particles.GetByName("b"), &particles.DataList()[0]);
    EXPECT_EQ(particles.GetByName("a"), nullptr);
}

TEST(Tables, LinksReachLaterTablesAndLeaveGapsNull)
{
    const cfg::Tables tables = LoadWith("lb_levelweaponconfig", [](json& rows) {
        rows[0]["weapons"] = {1, 999, 2};
    });
    const std::vector<const cfg::WeaponData*> offered = {&tables.LB_WeaponConfig[1], nullptr,
                                                         &tables.LB_WeaponConfig[2]};
    EXPECT_EQ(tables.LB_LevelWeaponConfig[1].Weapons_Ref, offered);

    const cfg::LevelData& level = tables.LB_LevelConfig[1];
    EXPECT_EQ(level.BossRewardId_Ref, &tables.LB_NormalRewardConfig[level.BossRewardId]);
    for (const auto& [number, wave] : level.ParamsDic)
        EXPECT_EQ(wave.WaveReward_Ref,
                  wave.WaveReward ? &tables.LB_NormalRewardConfig[*wave.WaveReward] : nullptr);
}

TEST(Tables, BeansDescribeThemselves)
{
    EXPECT_EQ(cfg::LevelData().GetTypeId(), 347258158);
    EXPECT_EQ(cfg::AudioSet().GetTypeId(), 1040544972);
    EXPECT_EQ(cfg::AudioSet("bang", 0.5f).ToString(), "{ Name:bang,Value:0.5,}");
}

} // namespace
