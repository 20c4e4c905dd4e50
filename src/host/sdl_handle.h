/*
 * Ties SDL's objects and subsystems to C++ lifetimes and turns SDL's failures into exceptions. Own
 * is the usual way in: it checks a fresh pointer and wraps it in a handle whose deleter picks the
 * matching destroy call by type.
 */
#pragma once

#include <SDL.h>
#include <memory>
#include <stdexcept>
#include <string>

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template<class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void ThrowSdlError(const std::string& what)
{
    // SDL keeps only its latest error, so this belongs straight after the call that failed.
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Takes what an SDL function has just made, or throws its error.
template<class T>
SdlHandle<T> Own(T* made, const std::string& failure)
{
    if (!made)
        ThrowSdlError(failure);
    return SdlHandle<T>(made);
}

/// Keeps one of SDL's subsystems running, if it starts.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag(flag), isRunning(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;

    ~SdlSubsystem()
    {
        // SDL counts the starts of a subsystem, so only a start that succeeded may be matched by a
        // quit.
        if (isRunning)
            SDL_QuitSubSystem(flag);
    }

    explicit operator bool() const { return isRunning; }

private:
    Uint32 flag;
    bool isRunning;
};
