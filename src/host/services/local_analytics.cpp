#include "host/services/local_analytics.h"

#include "engine/platform/platform.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

EventJournal::EventJournal(const std::string& folder, Device& clock)
    : file(folder + "/analytics.jsonl"), oldFile(folder + "/analytics.old.jsonl"), clock(clock)
{
}

void EventJournal::Append(Json entry)
{
    const std::lock_guard lock(mutex);
    entry["time"] = clock.Now().ToString();
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (line.size() > kMostBytes)
        return;

    std::error_code failure;
    const uintmax_t size = fs::file_size(file, failure);
    if (!failure && size + line.size() > kMostBytes) {
        fs::rename(file, oldFile, failure);
        if (failure)
            return;
    }
    std::ofstream(file, std::ios::app) << line;
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    Json values = Json::object();
    for (const auto& [key, value] : parameters)
        values[key] = key == kAdUnitName ? Json(kWithheld)
                                         : std::visit([](const auto& held) { return Json(held); }, value);
    journal.Append({{"event", name}, {"parameters", std::move(values)}});
}

void LocalAttribution::Connect()
{
    journal.Append(
        {{"attribution", "connect"}, {"store", store == AppStore::Android ? "android" : "unspecified"}});
}
