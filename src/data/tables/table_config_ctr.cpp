/*
 * Loads the design tables from JSON resources when the singleton starts, turning missing files,
 * bad JSON and table faults into ContentError.
 */
#include "data/tables/table_config_ctr.h"

#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"

#include <nlohmann/json.hpp>

REGISTER_COMPONENT(TableConfigCtr);

namespace {

nlohmann::json LoadTableFile(const std::string& file)
{
    const auto text = Resources::Text("Config/output_json/" + file);
    if (!text)
        throw ContentError(file + ": the table file is missing");
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(file + ": " + error.what());
    }
}

} // namespace

void TableConfigCtr::OnInit()
{
    try {
        // The pointer is assigned only after the whole load succeeds, so a failed first load
        // leaves it null, which DesignTables tests for.
        table = std::make_unique<cfg::Tables>(LoadTableFile);
    } catch (const cfg::TableError& error) {
        // Nesting keeps the original error and its exact type within reach of the handler.
        std::throw_with_nested(ContentError(error.Report()));
    }
}

const cfg::Tables& DesignTables()
{
    const cfg::Tables* tables = TableConfigCtr::Instance().GetTables();
    if (!tables)
        throw ContentError("the design tables did not load");
    return *tables;
}
