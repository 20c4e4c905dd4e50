#pragma once

#include "engine/core/engine_local.h"
#include "engine/core/signal.h"

struct GameResponse {
    /// Raised after a box weapon's stage rises.
    static inline EngineLocal<Signal<>> RefreshBoxWeapon;
    /// Raised when a boss level is won, which may open the Weapons tab.
    static inline EngineLocal<Signal<>> BossLevelWon;
};
