#pragma once

#include "battle/buffs/buff_loader.h"
#include "framework/core/quellan_debug.h"

/// A pool for each weapon buff. Asking for a missing one is an error.
class WeaponBuffLoadHelper final
    : public BuffLoader<WeaponBuffLoadHelper, &cfg::Tables::LB_WeaponBuffConfig> {
public:
    static void ReportMissing(std::string_view message) { QuellanDebug::LogError(message); }
};
