/*
 * Runs the motions and delayed actions of windows as coroutines. Moving and scaling share one
 * routine and differ only in the Node setter handed to it. A delay chooses its host, either the
 * window component or the CoroutineController, and the host decides whether hiding the window
 * stops the wait.
 */
#include "ui/windows/base_ui_tween.h"

#include "engine/core/time.h"
#include "framework/core/coroutine_controller.h"

REGISTER_COMPONENT(BaseUITween);

namespace {

struct Motion {
    Ref<Node> target;
    void (Node::*set)(Vector2);
    Vector2 from, to;
    float duration;
    Curve curve;
};

Task<> Play(Motion motion, Callback<> onComplete)
{
    // The lower bound avoids dividing by zero. A duration of 0.5 gives speed 2, so a frame of 0.1
    // s advances percent by 0.2; a duration of 0 shows `from` for one frame and then ends.
    const float speed = 1 / std::max(motion.duration, 1e-4f);
    for (float percent = 0; percent < 1 && motion.target; percent += Time::Delta() * speed) {
        // The first step skips the curve, so the motion begins exactly at `from` even if the curve
        // starts elsewhere.
        const float share =
            percent == 0 || motion.curve.keys.size() < 2 ? percent : motion.curve.Evaluate(percent);
        (*motion.target.*motion.set)(Lerp(motion.from, motion.to, share));
        co_await NextFrame();
    }
    // Lands exactly on `to`, whatever the last step or the curve's end gave. A target destroyed on
    // the way ends the loop early, yet onComplete still runs.
    if (motion.target)
        (*motion.target.*motion.set)(motion.to);
    onComplete();
}

Task<> RunAfter(float delay, bool waitForEndOfFrame, Callback<> action)
{
    co_await Seconds(delay);
    if (waitForEndOfFrame)
        Game::CoroutineController::Instance().DelayFrameDoAction(1, true, action);
    else
        action();
}

} // namespace

void BaseUITween::MoveTo(Node* target, Vector2 from, Vector2 to, float duration, Callback<> onComplete,
                         Curve curve)
{
    StartRoutine(this,
                 Play({target, &Node::SetLocalPosition, from, to, duration, std::move(curve)}, onComplete));
}

void BaseUITween::ScaleTo(Node* target, Vector2 from, Vector2 to, float duration, Callback<> onComplete,
                          Curve curve)
{
    StartRoutine(this,
                 Play({target, &Node::SetLocalScale, from, to, duration, std::move(curve)}, onComplete));
}

void BaseUITween::DelayDoAction(float delay, bool dependentSelf, Callback<> action)
{
    DelayDoAction(delay, dependentSelf, false, std::move(action));
}

void BaseUITween::DelayDoAction(float delay, bool dependentSelf, bool waitForEndOfFrame, Callback<> action)
{
    if (!action)
        return;
    const Component* host = this;
    if (!dependentSelf)
        host = &Game::CoroutineController::Instance();
    // Binding the action to this component drops it once the window is destroyed, even when the
    // controller hosts the wait.
    StartRoutine(host, RunAfter(delay, waitForEndOfFrame, Callback<>(this, std::move(action))));
}

void BaseUITween::DelayDoActionNextFrame(Callback<> action)
{
    DelayDoAction(0, true, std::move(action));
}
