/*
 * Gathers what the host posts between frames and hands it out at BeginFrame, so that keys, wheel
 * and text hold still for a whole frame. These three collect in one Moment that is swapped in
 * whole. Touches go through a queue instead, since a finger shows one phase per frame: events are
 * applied in order until one must wait, and the rest stay queued for later frames.
 */
#include "engine/platform/input.h"

#include "engine/core/engine_local.h"
#include "engine/core/time.h"

#include <optional>

namespace {

constexpr double kMultiTapSeconds = 0.25;
constexpr float kMultiTapPixels = 30;
/// Of one finger, the presses with their releases that may wait to be given their frames. Each takes two, so
/// a burst of clicks beyond these would hold up the touch that follows it for as long.
constexpr int kWaitingClicksPerFinger = 3;

struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};

/// What counts for one frame only.
struct Moment {
    float wheel = 0;
    std::string text;
    std::vector<KeyCode> down, up;
};

struct State {
    // Oldest first. An event may wait here for several frames.
    std::vector<TouchEvent> postedTouches;
    Moment posted, current;
    std::vector<Touch> touches;
    // Outlasts the frame, unlike the lists in Moment: a key stays from its press to its release.
    std::vector<KeyCode> held;
    Vector2 pointer;

    Vector2 lastTapPosition;
    // Far enough back that a first press at time 0 is no repeat: 0 - (-1) is 1 second, over the
    // 0.25 allowed.
    double lastTapTime = -1;
    int lastTapCount = 0;
};

EngineLocal<State> state;

bool Contains(const std::vector<KeyCode>& keys, KeyCode key)
{
    return std::ranges::find(keys, key) != keys.end();
}

bool IsEnd(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

void BeginTouch(const TouchEvent& event)
{
    // Compares with the latest press only, so a chain may last longer than the limit: presses at
    // 0, 0.2 and 0.4 seconds in one spot count 1, 2 and 3.
    const bool repeats = Time::RealNow() - state->lastTapTime < kMultiTapSeconds &&
                         Distance(state->lastTapPosition, event.position) < kMultiTapPixels;
    state->lastTapCount = repeats ? state->lastTapCount + 1 : 1;
    state->lastTapTime = Time::RealNow();
    state->lastTapPosition = event.position;
    state->touches.push_back({event.fingerId, TouchPhase::Began, event.position, {}, state->lastTapCount});
}

/// False when the event must wait for the next frame, because its finger began or ended in this one.
bool Apply(const TouchEvent& event)
{
    const auto touch = std::ranges::find(state->touches, event.fingerId, &Touch::fingerId);
    if (touch == state->touches.end()) {
        // A finger that is not listed can only begin. Its other events are used up without effect,
        // such as the release of a touch that ForgetTouches dropped.
        if (event.phase == TouchPhase::Began)
            BeginTouch(event);
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver())
        return false;

    const bool ends = IsEnd(event.phase);
    if (ends || event.position != touch->position)
        touch->phase = ends ? event.phase : TouchPhase::Moved;
    // Moves within a frame add up: going from x = 10 to 14 and then to 20 gives a delta of 10.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

/// Forgets the oldest waiting click of the finger, from its press to its release, once it has too many.
void DropStaleClick(int fingerId)
{
    auto& posted = state->postedTouches;
    int clicks = 0;
    std::optional<size_t> press, oldestPress, oldestRelease;
    for (size_t i = 0; i < posted.size(); ++i) {
        if (posted[i].fingerId != fingerId)
            continue;
        if (posted[i].phase == TouchPhase::Began) {
            // A release whose press has already left the queue is no waiting click, so the end of
            // a touch in progress is not dropped.
            press = i;
        } else if (IsEnd(posted[i].phase) && press) {
            if (++clicks == 1) {
                oldestPress = press;
                oldestRelease = i;
            }
            press.reset();
        }
    }
    if (clicks <= kWaitingClicksPerFinger)
        return;
    std::vector<TouchEvent> kept;
    for (size_t i = 0; i < posted.size(); ++i)
        if (posted[i].fingerId != fingerId || i < *oldestPress || i > *oldestRelease)
            kept.push_back(posted[i]);
    posted = std::move(kept);
}

} // namespace

const std::vector<Touch>& Input::Touches()
{
    return state->touches;
}

Vector2 Input::PointerPosition()
{
    return state->pointer;
}

float Input::Wheel()
{
    return state->current.wheel;
}

const std::string& Input::TypedText()
{
    return state->current.text;
}

bool Input::WentDown(KeyCode key)
{
    return Contains(state->current.down, key);
}

bool Input::IsHeld(KeyCode key)
{
    return Contains(state->held, key);
}

bool Input::WentUp(KeyCode key)
{
    return Contains(state->current.up, key);
}

bool Input::AnyWentDown()
{
    return !state->current.down.empty() ||
           std::ranges::count(state->touches, TouchPhase::Began, &Touch::phase) > 0;
}

void Input::PostTouch(int fingerId, TouchPhase phase, Vector2 position)
{
    state->postedTouches.push_back({fingerId, phase, position});
    if (IsEnd(phase))
        DropStaleClick(fingerId);
}

void Input::PostHover(Vector2 position)
{
    state->pointer = position;
}

void Input::PostWheel(float notches)
{
    state->posted.wheel += notches;
}

void Input::PostText(std::string_view text)
{
    state->posted.text += text;
}

void Input::PostKey(KeyCode key, bool isDown)
{
    (isDown ? state->posted.down : state->posted.up).push_back(key);
}

void Input::BeginFrame()
{
    state->current = std::exchange(state->posted, {});
    state->held.insert(state->held.end(), state->current.down.begin(), state->current.down.end());
    // Reads the new `current` through WentUp, so the swap must come first. A key pressed and
    // released within one frame shows as down and up, but not as held.
    std::erase_if(state->held, WentUp);

    // Must happen before the queue is read: Apply refuses events of a finger that is still marked
    // as begun or over.
    std::erase_if(state->touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state->touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    auto& posted = state->postedTouches;
    // Stops at the first refused event, even when later ones belong to other fingers, so that
    // events keep their order.
    posted.erase(posted.begin(), std::ranges::find_if_not(posted, Apply));
    if (!state->touches.empty())
        state->pointer = state->touches.front().position;
}

void Input::ForgetTouches()
{
    // The queue stays, so a press that still waits in it will count.
    state->touches.clear();
}
