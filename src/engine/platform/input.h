#pragma once

#include "engine/core/math.h"

#include <string>
#include <vector>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels.
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    /// 2 for the second tap of a double tap, and so on.
    int tapCount = 1;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// A key that types a character has that character's lower-case code.
enum class KeyCode { None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Delete = 127 };

/// What the player does in this frame.
namespace Input {

/// A touch stays listed for the frame in which it ends.
const std::vector<Touch>& Touches();
/// Follows the first touch, and the mouse between touches.
Vector2 PointerPosition();
/// Notches; positive is away from the player.
float Wheel();
/// UTF-8.
const std::string& TypedText();

bool WentDown(KeyCode key);
bool IsHeld(KeyCode key);
bool WentUp(KeyCode key);
/// Any key, or a touch.
bool AnyWentDown();

// The host reports events as they come. They show from the next frame on; a press and a release that come
// together are given a frame each. Of a burst of clicks, only the last few of each finger wait for theirs.
void PostTouch(int fingerId, TouchPhase phase, Vector2 position);
void PostHover(Vector2 position);
void PostWheel(float notches);
void PostText(std::string_view text);
void PostKey(KeyCode key, bool isDown);

void BeginFrame();
/// Fingers that are down count no more, until they come down again.
void ForgetTouches();

} // namespace Input
