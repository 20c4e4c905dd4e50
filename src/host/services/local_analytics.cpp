/*
 * Writes analytics events and attribution connections as JSON lines, both through one shared
 * journal. Append does the whole job under a mutex: it builds the line, checks the file, moves a
 * full one aside, then opens, writes and closes it.
 */
#include "host/services/local_analytics.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"

#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

EventJournal::EventJournal(const std::string& folder, Device& clock)
    : file(folder + "/analytics.jsonl"), oldFile(folder + "/analytics.old.jsonl"), clock(clock)
{
}

void EventJournal::Append(Json entry)
{
    const std::lock_guard lock(mutex);
    if (isRefused)
        return;
    entry["time"] = clock.Now().ToString();
    // Text that is not valid UTF-8 would make dump throw, so its bad bytes are replaced.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (line.size() > kMostBytes)
        return;

    struct stat found {};
    // lstat looks at a link itself, so a link is refused too; a missing file is created below.
    if (lstat(file.c_str(), &found) == 0) {
        if (!S_ISREG(found.st_mode)) {
            Refuse();
            return;
        }
        std::error_code failure;
        // With 262,000 bytes in the file, a line of 200 would pass 262,144, so the file is moved
        // first.
        if (static_cast<size_t>(found.st_size) + line.size() > kMostBytes)
            fs::rename(file, oldFile, failure);
        if (failure)
            return;
    }
    // What took the file's place since it was looked at is neither followed nor waited for.
    const int descriptor =
        open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return;
    // Checked on the descriptor, for the path may lead elsewhere by now.
    if (fstat(descriptor, &found) == 0 && S_ISREG(found.st_mode))
        for (size_t written = 0; written < line.size();) {
            const ssize_t more = write(descriptor, line.data() + written, line.size() - written);
            if (more <= 0)
                break;
            written += static_cast<size_t>(more);
        }
    close(descriptor);
}

void EventJournal::Refuse()
{
    isRefused = true;
    Log::Error(fmt::format("{} is not an ordinary file: the game plays on without noting its events", file));
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    Json values = Json::object();
    // visit keeps the held type, so a number stays a number in the JSON.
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
