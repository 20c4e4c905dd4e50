#pragma once

/// Local ads load and play; do not load; or load, and fail to show.
enum class AdMode { Ready, Empty, Fail };

enum class AdPace {
    /// An ad lasts five seconds, and events come from another thread.
    RealTime,
    /// An ad lasts a few frames, and events come at once, so that a script repeats exactly.
    Scripted
};
