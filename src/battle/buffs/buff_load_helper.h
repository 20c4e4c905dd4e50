#pragma once

#include "battle/buffs/buff_loader.h"
#include "framework/core/quellan_debug.h"

/// A pool for each monster buff. Asking for a missing one is only a warning.
class BuffLoadHelper final : public BuffLoader<BuffLoadHelper, &cfg::Tables::LB_BuffConfig> {
public:
    static void ReportMissing(std::string_view message) { QuellanDebug::LogWarning(message); }
};
