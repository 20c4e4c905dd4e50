/*
 * Reads the whole settings database into memory once, at construction, and answers every lookup
 * from that map. Each change goes into the map first and then to disk, through a database opened
 * for that write alone. Database errors end in the log and not with the caller.
 */
#include "host/sqlite_preferences.h"

#include "engine/core/log.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fmt/core.h>
#include <unistd.h>

SqlitePreferences::SqlitePreferences(const std::string& folder) : file(folder + "/preferences.db")
{
    if (const auto notAFile = Database::NotAFileAmongItsOwn(file)) {
        isRefused = true;
        Log::Warning(
            fmt::format("{} is not a file but {}, so the settings keep their defaults and are not kept.",
                        notAFile->first, notAFile->second));
        return;
    }
    try {
        if (access(file.c_str(), F_OK) != 0)
            return;
        // SQLite would take a file that was cut down to a byte or less for a new one.
        if (std::filesystem::file_size(file) <= 1)
            throw DatabaseError("it is empty", true);
        values = Database(file).ReadAll();
    } catch (const DatabaseError& error) {
        if (!error.isDamage) {
            Log::Warning(fmt::format("{} cannot be read ({}), so the settings keep their defaults for now.",
                                     file, error.what()));
            return;
        }
        // The logs must go too, since SQLite would apply one left behind to the next file of this
        // name.
        for (const char* suffix : {"", "-wal", "-journal"})
            std::remove((file + suffix).c_str());
        Log::Warning(fmt::format("{} could not be read ({}), and was deleted: the settings start again from "
                                 "their defaults.",
                                 file, error.what()));
    }
}

double SqlitePreferences::Get(const std::string& key, double fallback)
{
    // std::from_chars leaves `value` alone when the text does not parse, so such a record yields
    // the fallback, as a missing key does.
    double value = fallback;
    if (const auto found = values.find(key); found != values.end())
        std::from_chars(found->second.data(), found->second.data() + found->second.size(), value);
    return value;
}

void SqlitePreferences::Set(const std::string& key, double value)
{
    // Without Has, a first Set of 0 would pass for unchanged, because Get gives 0 for a missing
    // key.
    if (Has(key) && Get(key) == value)
        return;
    // The shortest digits that read back as the same double, which the comparison above relies on.
    values[key] = fmt::format("{}", value);
    if (isRefused)
        return;
    try {
        Database(file).Write(values);
    } catch (const DatabaseError& error) {
        Log::Error(fmt::format("{}: {}", file, error.what()));
    }
}
