// content_check FOLDER: loads the tables, skeletons and templates of a bake as the game does, and prints the
// first fault as one line of JSON, which the bake words for the designer (tools/bake/checks.py).

#include "data/tables/config_controller.h"
#include "data/tables/table_config_ctr.h"
#include "engine/animation/skeleton.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/core/pools/row_template.h"
#include "playtest/simulated_host.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

namespace {

using Json = nlohmann::json;

constexpr int kFaultFound = 1, kUsageError = 2;
const std::string kSkeletons = "Skeletons/";

/// A fault in a baked file, whose message starts with the file's path.
struct FileFault {
    std::string message;
};

struct TableFault {
    Json report;
};

Json LoadTable(const std::string& file)
{
    const auto text = Resources::Text("Config/output_json/" + file);
    if (!text)
        throw cfg::TableError("the table file is missing");
    try {
        return Json::parse(*text);
    } catch (const Json::exception& error) {
        throw cfg::TableError(error.what());
    }
}

/// What the pools load as the game starts: each row's template, where its type says one is needed.
void CheckRowTemplates(const cfg::Tables& tables)
{
    cfg::Tables::ForEachTable(tables, [](const auto& table, std::string_view file) {
        if constexpr (requires { table.DataList(); }) {
            using Row = std::remove_cvref_t<decltype(table.DataList().front())>;
            if constexpr (HasTemplate<Row>) {
                const auto& rows = table.DataList();
                for (std::size_t index = 0; index < rows.size(); ++index) {
                    const std::string path = Row::Template.Path(rows[index]);
                    if (Row::Template.need == TemplateNeed::Required && !Resources::Exists(path))
                        throw TableFault{{{"place", fmt::format("{}, row {}", file, index + 1)},
                                          {"fault", fmt::format("the template {} is missing", path)}}};
                }
            }
        }
    });
}

void CheckTables()
{
    try {
        CheckRowTemplates(cfg::Tables(LoadTable));
    } catch (const cfg::MissingRowError& error) {
        throw TableFault{{{"place", error.Place()},
                          {"fault", error.Fault()},
                          {"missing", {{"table", error.table}, {"id", error.id}}}}};
    } catch (const cfg::TableError& error) {
        throw TableFault{{{"place", error.Place()}, {"fault", error.Fault()}}};
    }
}

/// Runs `load`, and counts an error that it logs as a fault of `file`.
void Load(const std::string& file, auto&& load)
{
    Log::ClearErrors();
    try {
        load();
    } catch (const ContentError& error) {
        const std::string message = error.what();
        throw FileFault{message.starts_with(file) ? message : file + ": " + message};
    }
    if (!Log::Errors().empty())
        throw FileFault{file + ": " + Log::Errors().front()};
}

/// Settings assets lie at the top; tables, layers and curves in Config/.
bool IsTemplate(const std::string& path)
{
    return path.find('/') != path.npos && !path.starts_with("Atlas/") && !path.starts_with("Config/") &&
           !path.starts_with(kSkeletons) && Resources::FindFile(path).value_or("").ends_with(".json");
}

void CheckFiles()
{
    std::vector<std::string> paths;
    for (const std::string& listed : Resources::List("."))
        if (std::string path = std::filesystem::path(listed).lexically_normal(); !path.starts_with('.'))
            paths.push_back(std::move(path));
    for (const std::string& path : paths)
        if (path.starts_with(kSkeletons))
            Load(path + ".json", [&] { Skeleton::Load(path.substr(kSkeletons.size())); });
    for (const std::string& path : paths)
        if (IsTemplate(path))
            Load(path + ".json", [&] { Resources::Template(path); });
    // The game reads them as it starts.
    Load("Config/AnimationCurConfig.json", [] { ConfigController::ReadAsset(); });
}

/// The engine reads the layers as it starts, and names a fault there by the document's path.
std::unique_ptr<Engine> Start(SimulatedHost& host, const std::string& folder)
{
    try {
        return std::make_unique<Engine>(host.GetPlatform(), Engine::Options{{folder}, 1, true});
    } catch (const ContentError& error) {
        const std::string message = error.what();
        const size_t end = message.find(": ");
        throw FileFault{end == message.npos ? message
                                            : message.substr(0, end) + ".json" + message.substr(end)};
    }
}

int Check(const std::string& folder)
{
    SimulatedHost host({});
    Log::SetEnabled(false);
    try {
        const std::unique_ptr<Engine> engine = Start(host, folder);
        CheckTables();
        CheckFiles();
    } catch (const TableFault& fault) {
        fmt::print("{}\n", fault.report.dump());
        return kFaultFound;
    } catch (const FileFault& fault) {
        fmt::print("{}\n", Json{{"fault", fault.message}}.dump());
        return kFaultFound;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int count, char** arguments)
{
    if (count != 2) {
        fmt::print(stderr, "Usage: content_check FOLDER\n");
        return kUsageError;
    }
    try {
        return Check(arguments[1]);
    } catch (const std::exception& error) {
        fmt::print("{}\n", Json{{"fault", fmt::format("{}: {}", arguments[1], error.what())}}.dump());
        return kFaultFound;
    }
}
