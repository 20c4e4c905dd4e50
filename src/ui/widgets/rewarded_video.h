#pragma once

#include "engine/core/signal.h"

/// How every window trades a video for a reward.
namespace RewardedVideo {

/// Shows a video, and calls `grant` if it is watched to its end. Without one to show, it says so in a toast
/// and returns false.
bool Offer(Callback<> grant);

} // namespace RewardedVideo
