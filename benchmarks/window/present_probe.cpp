// Preloaded into a program, this prints a line for each frame that it presents, so that the shipped game is
// measured as it is: the monotonic clock, the main thread's CPU seconds, and the window's size.

#include <SDL.h>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>

namespace {

double Seconds(clockid_t clock)
{
    timespec time;
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, __func__));
    present(renderer);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::printf("%f %f %d %d\n", Seconds(CLOCK_MONOTONIC), Seconds(CLOCK_THREAD_CPUTIME_ID), width, height);
    std::fflush(stdout);
}
