/*
 * Drains SDL's event queue into Input. Pump passes each event to Handle, which posts mouse, wheel
 * and text events itself and leaves fingers and keys to their own functions. Positions go through
 * a Letterbox made from the window's size at that moment, so a resize needs no handling here.
 */
#include "host/event_pump.h"

#include "host/letterbox.h"
#include "host/window.h"

namespace {

// Key codes up to SDLK_DELETE are passed on; arrows and function keys lie above it and are
// dropped. Enter on the keypad counts as Return.
void HandleKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym;
    // Typed text repeats by itself; erasing must keep up with it.
    if (key > SDLK_UNKNOWN && key <= SDLK_DELETE && (!event.repeat || key == SDLK_BACKSPACE))
        Input::PostKey(static_cast<KeyCode>(key), event.state == SDL_PRESSED);
}

} // namespace

bool EventPump::Pump()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        Handle(event);
    }
    return true;
}

void EventPump::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::PostTouch(0, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                             MousePoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            Input::PostTouch(0, TouchPhase::Moved, MousePoint(event.motion.x, event.motion.y));
        else
            Input::PostHover(MousePoint(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        Input::PostWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
        HandleFinger(event.tfinger, TouchPhase::Began);
        break;
    case SDL_FINGERMOTION:
        HandleFinger(event.tfinger, TouchPhase::Moved);
        break;
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, TouchPhase::Ended);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::PostText(event.text.text);
        break;
    }
}

void EventPump::HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase)
{
    // A new finger takes the first free slot, a known one is found by its id. If ids 7 and 9 hold
    // slots 0 and 1 and 7 lifts, the next finger becomes 0 while 9 stays 1. An eleventh finger
    // finds no slot, and its moves and end are ignored too.
    const auto finger = phase == TouchPhase::Began
                            ? std::find(fingers.begin(), fingers.end(), std::nullopt)
                            : std::find(fingers.begin(), fingers.end(), event.fingerId);
    if (finger == fingers.end())
        return;
    if (phase == TouchPhase::Ended)
        finger->reset();
    else
        *finger = event.fingerId;
    // SDL gives finger positions as shares of the window: 0.5 of 1280 is 640.
    const Vector2 size = window.Size();
    Input::PostTouch(static_cast<int>(finger - fingers.begin()), phase,
                     Letterbox(size).ToScreen(size * Vector2{event.x, event.y}));
}

Vector2 EventPump::MousePoint(int x, int y) const
{
    return Letterbox(window.Size()).ToScreen({static_cast<float>(x), static_cast<float>(y)});
}
