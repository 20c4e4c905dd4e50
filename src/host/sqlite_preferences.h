#pragma once

#include "engine/platform/platform.h"
#include "host/database.h"

/// Settings, in preferences.db. They are not worth stopping the game for: a damaged file starts afresh, and
/// what cannot be written, or has a folder, a pipe or a device in its place, holds until the game ends.
class SqlitePreferences final : public Preferences {
public:
    explicit SqlitePreferences(const std::string& folder);

    bool Has(const std::string& key) override { return values.contains(key); }
    double Get(const std::string& key, double fallback = 0) override;
    void Set(const std::string& key, double value) override;

private:
    std::string file;
    bool isRefused = false;
    Database::Records values;
};
