/*
 * Advances the shared clock once per frame.
 */
#include "engine/core/time.h"

#include <algorithm>

void Time::SetScale(float scale)
{
    state.scale = scale > 0 ? std::min(scale, 100.f) : 0;
}

void Time::Reset()
{
    state = {};
    state.scale = 1;
}

void Time::BeginFrame(float seconds, bool isPaused)
{
    ++state.frame;
    state.realDelta = std::clamp(seconds, 0.f, kLongestFrame);
    // Held for the whole frame, so SetScale cannot change Delta midway. Now needs it set first.
    state.frameScale = isPaused ? 0 : state.scale;
    state.realNow += state.realDelta;
    state.now += Delta();
}
