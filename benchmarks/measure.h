#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <ctime>

/// Counts only the time this thread ran, so that other work on the machine matters little.
double CpuSecondsFor(auto&& work)
{
    const auto now = [] {
        timespec time;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

/// Reading a pixel back waits until the picture is finished.
inline void WaitForPicture(SDL_Renderer* renderer)
{
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

/// One row of the table that tools/bench prints: `seconds` should be at most `target` times `baseSeconds`.
inline void Report(benchmark::State& state, const std::string& what, double seconds, double baseSeconds,
                   double target)
{
    state.SetLabel(what);
    state.counters["ms"] = 1000 * seconds;
    state.counters["base_ms"] = 1000 * baseSeconds;
    state.counters["target"] = target;
}
