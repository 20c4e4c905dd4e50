#pragma once

#include "data/tables/table_config_ctr.h"
#include "progression/managers/start_managers.h"
#include "progression/save/data_save_mgr.h"
#include "progression/save/level_mgr.h"
#include "support/shipped_tables.h"

#include <gmock/gmock.h>

/// The data managers over the shipped tables. A test pins the numbers that it depends on with Pin, so that
/// tuning the game does not break it.
struct SavedGame : testing::Test, TestEngine {
    /// Overwrites fields of a row. Call it before Boot.
    void Pin(const std::string& file, int id, std::string_view fields)
    {
        nlohmann::json& rows = pinned.try_emplace(file, ShippedTable(file)).first->second;
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](auto& other) { return other["id"] == id; });
        ASSERT_NE(row, rows.end()) << file << " " << id;
        row->update(nlohmann::json::parse(fields));
        AddResource("Config/output_json/" + file + ".json", rows.dump());
    }

    /// Starts the game anew over what has been saved.
    void Boot()
    {
        Restart();
        *DataSaveMgr::startManagers = StartManagers;
        DataSaveMgr::Instance();
    }

    nlohmann::json Record(const std::string& key) { return nlohmann::json::parse(saves.records.at(key)); }
    static LevelClassData& Level(LevelEnum mode = LevelEnum::Common)
    {
        return LevelMgr::Instance().GetLevelClassData(mode);
    }

private:
    std::map<std::string, nlohmann::json> pinned;
};
