#pragma once

#include "progression/save/save_records.h"

#include <limits>
#include <utility>

/// Tells a screen that shows today's counts when the day has turned, as it does at midnight in a game that
/// keeps running.
class DayWatch {
public:
    /// Whether the day differs from that of the last call; true at the first.
    bool HasTurned()
    {
        const int64_t today = LocalNow().Day();
        return std::exchange(day, today) != today;
    }

private:
    int64_t day = std::numeric_limits<int64_t>::min();
};
