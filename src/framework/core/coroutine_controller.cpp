/*
 * Runs callbacks after a delay, and lets a routine be started, paused and stopped through a
 * CoroutineInfo. Each running CoroutineInfo has a watcher routine on the controller that launches
 * the real one, checks it every frame and reports its end.
 */
#include "framework/core/coroutine_controller.h"

#include "engine/core/log.h"

namespace Game {

REGISTER_COMPONENT(CoroutineController);

namespace {

// Both arguments are taken by value, so they live in the coroutine for as long as it waits.
template<class WaitType>
Task<> CallAfter(WaitType wait, Callback<> action)
{
    co_await wait;
    action();
}

} // namespace

void CoroutineController::DelayDoAction(float delay, bool realtime, Callback<> action)
{
    if (!action)
        return;
    delay = std::max(delay, 0.f);
    StartRoutine(this, realtime ? CallAfter(RealSeconds(delay), action) : CallAfter(Seconds(delay), action));
}

void CoroutineController::DelayFrameDoAction(int frame, bool EndOfFrame, Callback<> action)
{
    if (!action)
        return;
    // Without frames to wait, the action runs before this call returns, even if EndOfFrame is set.
    if (frame <= 0)
        action();
    else if (EndOfFrame)
        lateActions.push_back({frame, std::move(action)});
    else
        StartRoutine(this, CallAfter(Frames(frame), std::move(action)));
}

void CoroutineController::LateUpdate()
{
    // The list is taken out first, so actions added while these run are not counted down until the
    // next LateUpdate.
    for (LateAction& waiting : std::exchange(lateActions, {})) {
        if (--waiting.framesLeft > 0)
            lateActions.push_back(std::move(waiting));
        else
            Guarded(waiting.action);
    }
}

std::shared_ptr<CoroutineInfo> CoroutineController::CreateCoroutine(std::optional<Task<>> routine)
{
    return routine ? std::make_shared<CoroutineInfo>(std::move(routine)) : nullptr;
}

std::optional<Routine> CoroutineInfo::Start()
{
    if (m_Running)
        return std::nullopt;
    SetState(true, m_Paused);
    // After a stop and a quick restart the old watcher may still be running, and a second one
    // would report the end twice.
    if (!watcher.IsRunning())
        watcher = StartRoutine(&CoroutineController::Instance(), Watch(shared_from_this()));
    return watcher;
}

// Holding the shared pointer keeps the object alive until its end is reported. The routine is
// launched on the first pass that is not paused.
Task<> CoroutineInfo::Watch(std::shared_ptr<CoroutineInfo> info)
{
    while (info->m_Running) {
        if (info->m_Coroutine && !info->m_Paused) {
            info->started = StartRoutine(&CoroutineController::Instance(), std::move(*info->m_Coroutine));
            info->m_Coroutine.reset();
            // Its first stretch may have paused or stopped it.
            info->SetState(info->m_Running, info->m_Paused);
        }
        if (!info->m_Coroutine && !info->started.IsRunning())
            break;
        co_await NextFrame();
    }
    info->m_Running = false;
    // Cleared before the listeners run, so that one of them can call Start and get a new watcher.
    info->watcher = {};
    info->onFinished();
}

void CoroutineInfo::SetState(bool running, bool paused)
{
    m_Running = running;
    m_Paused = paused;
    // A stopped routine is held paused here, not ended, so that Start can let it go on.
    started.SetPaused(paused || !running);
}

} // namespace Game
