/*
 * Runs one scaling routine at a time on a pressed node. Press and Release both go through Cancel
 * first, which stops the old routine and restores its target, so two never work against each
 * other.
 */
#include "ui/widgets/press_animation.h"

#include "engine/scene/node.h"

namespace {

/// Shows step `step` now, and each later one in a frame of its own.
Task<> Scale(Ref<Node> target, float from, float to, int step)
{
    for (; step <= PressAnimation::aniStep; ++step) {
        const float scale = std::lerp(from, to, static_cast<float>(step) / PressAnimation::aniStep);
        target->SetLocalScale({scale, scale});
        co_await NextFrame();
    }
}

} // namespace

void PressAnimation::Press(const Component* button, Node* target, float aniScaleValue)
{
    Cancel();
    shrunk = target;
    routine = StartRoutine(button, Scale(target, 1, aniScaleValue, 0));
}

void PressAnimation::Release(const Component* button, Node* target, float aniScaleValue)
{
    Cancel();
    shrunk = target;
    // Step 0 would repeat the pressed size; with 0.9, the first scale shown is 0.92.
    routine = StartRoutine(button, Scale(target, aniScaleValue, 1, 1));
}

void PressAnimation::Cancel()
{
    routine.Stop();
    if (const Ref<Node> target = std::exchange(shrunk, nullptr))
        target->SetLocalScale({1, 1});
}
