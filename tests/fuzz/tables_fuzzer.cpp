#include "fuzz/fuzzer.h"
#include "support/shipped_tables.h"

namespace {

/// The first row of a shipped table: enough for some links to hold, and quick to read.
const nlohmann::json& ShortTable(const std::string& file)
{
    static std::map<std::string, nlohmann::json> tables;
    if (!tables.contains(file))
        tables[file].push_back(ShippedTable(file).at(0));
    return tables[file];
}

} // namespace

// The input is an object of tables under their file names.
FUZZ_JSON(input)
{
    auto files = nlohmann::json::parse(input, nullptr, false);
    try {
        cfg::Tables tables([&](const std::string& file) {
            return files.contains(file) ? std::move(files[file]) : nlohmann::json(ShortTable(file));
        });
        tables.TranslateText([](const std::string& key, const std::string& text) { return key + text; });
    } catch (const cfg::TableError& error) {
        error.Report();
    }
}
