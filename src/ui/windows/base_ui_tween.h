#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/tweens/curve.h"
#include "ui/windows/base_window_component.h"

/// Delayed actions and plain motions for windows, in game time.
class BaseUITween : public BaseWindowComponent {
public:
    // A curve of fewer than two keys is a straight line.
    void MoveTo(Node* target, Vector2 from, Vector2 to, float duration, Callback<> onComplete = {},
                Curve curve = {});
    void ScaleTo(Node* target, Vector2 from, Vector2 to, float duration, Callback<> onComplete = {},
                 Curve curve = {});

    // The action is dropped when the window is destroyed; with `dependentSelf` also when it is hidden.
    void DelayDoAction(float delay, Callback<> action) { DelayDoAction(delay, false, std::move(action)); }
    void DelayDoAction(float delay, bool dependentSelf, Callback<> action);
    void DelayDoAction(float delay, bool dependentSelf, bool waitForEndOfFrame, Callback<> action);
    void DelayDoActionNextFrame(Callback<> action);
};
