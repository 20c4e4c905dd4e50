#include "host/sqlite_preferences.h"

#include "engine/core/log.h"

#include <charconv>
#include <cstdio>
#include <fmt/core.h>
#include <unistd.h>

SqlitePreferences::SqlitePreferences(const std::string& folder) : file(folder + "/preferences.db")
{
    try {
        if (access(file.c_str(), F_OK) == 0)
            values = Database(file).ReadAll();
    } catch (const DatabaseError& error) {
        Log::Warning(fmt::format("{}: {}", file, error.what()));
        if (error.isDamage)
            std::remove(file.c_str());
    }
}

double SqlitePreferences::Get(const std::string& key, double fallback)
{
    double value = fallback;
    if (const auto found = values.find(key); found != values.end())
        std::from_chars(found->second.data(), found->second.data() + found->second.size(), value);
    return value;
}

void SqlitePreferences::Set(const std::string& key, double value)
{
    if (Has(key) && Get(key) == value)
        return;
    values[key] = fmt::format("{}", value);
    try {
        Database(file).Write(values);
    } catch (const DatabaseError& error) {
        Log::Error(fmt::format("{}: {}", file, error.what()));
    }
}
