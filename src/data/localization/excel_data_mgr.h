#pragma once

#include "data/localization/language_table.h"
#include "engine/tasks/task.h"
#include "framework/core/singleton.h"

/// Loads the language table into LocalizationMgr.
class ExcelDataMgr : public Game::Singleton<ExcelDataMgr> {
public:
    /// A missing file or an unsound header is logged, and no language is loaded. A malformed body throws
    /// ContentError.
    Task<> InitData();
    bool HasTriedLoading() const { return hasTriedLoading; }
    /// Null until it is loaded.
    const Table* Config() const { return config ? &*config : nullptr; }

private:
    void ProcessLanguage() const;

    std::optional<Table> config;
    bool hasTriedLoading = false;
};
