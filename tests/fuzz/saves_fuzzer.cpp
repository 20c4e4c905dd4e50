#include "data/tables/table_config_ctr.h"
#include "engine/resources/resources.h"
#include "fuzz/fuzzer.h"
#include "progression/managers/start_managers.h"
#include "progression/save/data_save_mgr.h"
#include "progression/save/level_mgr.h"

#include <nlohmann/json.hpp>

namespace {

/// Hands the tables on from engine to engine; reading them anew would take most of the time.
class KeptTables : public TableConfigCtr {
    static inline std::unique_ptr<const cfg::Tables> kept;

    void OnInit() override
    {
        table = std::move(kept);
        if (!table)
            TableConfigCtr::OnInit();
    }

    void Destroyed() override
    {
        kept = std::move(table);
        TableConfigCtr::Destroyed();
    }
};

/// So would building the weapons' templates, which no record bears on.
TestEngine& WithEmptyWeapons(TestEngine& engine)
{
    for (const std::string& path : Resources::List("Prefabs/Weapons"))
        engine.AddResource(path + ".json", "{}");
    return engine;
}

void Boot(TestEngine& engine)
{
    engine.Restart();
    Node::Create("Tables")->Add<KeptTables>();
    *DataSaveMgr::startManagers = StartManagers;
    DataSaveMgr::Instance();
}

} // namespace

// The input is an object of records under their keys. A record given as a text is stored as it stands.
FUZZ_JSON(input)
{
    static TestEngine& engine = WithEmptyWeapons(SharedEngine());
    engine.logLines.clear();
    engine.saves = {};
    try {
        const JsonDocument save = JsonDocument::Parse(input);
        for (const auto& [key, record] : save.Root().Members())
            engine.saves.Write(key, record.IsText() ? record.Text() : record.Raw().dump());
    } catch (const ContentError&) {
        return;
    }

    try {
        Boot(engine);
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).starts_with("save record"))
            return;
        throw;
    }

    // What the game writes back, it must be able to read.
    LevelMgr::Instance().CaCheSave();
    engine.saves.setAsideReason.clear();
    Boot(engine);
    if (!engine.saves.setAsideReason.empty())
        throw std::logic_error(engine.saves.setAsideReason);
}
