#include "host/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

using Duration = std::chrono::duration<double>;

double FramePacer::Now()
{
    return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void FramePacer::WaitForNextFrame(int framesPerSecond)
{
    // Counting from when the last frame was due keeps oversleeping from adding up. A late frame is not made
    // up for.
    const double now = Now();
    due = std::max(now, due + (framesPerSecond > 0 ? 1.0 / framesPerSecond : 0));
    std::this_thread::sleep_for(Duration(due - now));
}

float FramePacer::BeginFrame()
{
    const double previous = std::exchange(lastStart, Now());
    return static_cast<float>(lastStart - previous);
}
