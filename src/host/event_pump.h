#pragma once

#include "engine/platform/input.h"

#include <SDL_events.h>
#include <array>
#include <optional>

class Window;

/// Turns the window's events into the engine's input. The left mouse button is finger 0.
class EventPump {
public:
    explicit EventPump(const Window& window) : window(window) {}

    /// False once the player has asked to quit.
    bool Pump();
    /// Sleeps until there is something to pump.
    void WaitForEvent() { SDL_WaitEvent(nullptr); }

private:
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);
    Vector2 MousePoint(int x, int y) const;

    const Window& window;
    /// The system's id for each of the game's fingers that is down.
    std::array<std::optional<SDL_FingerID>, 10> fingers;
};
