/*
 * Parses a baked table afresh on each call, and throws if the file is missing or is not JSON.
 */
#pragma once

#include "data/tables/tables.h"
#include "support/test_engine.h"

#include <nlohmann/json.hpp>

#include <fstream>

inline nlohmann::json ShippedTable(const std::string& file)
{
    return nlohmann::json::parse(
        std::ifstream(TestEngine::BakedResources() + "/Config/output_json/" + file + ".json"));
}
