#pragma once

#include "engine/core/signal.h"
#include "engine/tasks/routine.h"
#include "framework/core/vessa_singleton.h"

namespace Game {

/// A routine that can be paused, and that tells when it is over.
class CoroutineInfo : public std::enable_shared_from_this<CoroutineInfo> {
public:
    explicit CoroutineInfo(std::optional<Task<>> routine) : m_Coroutine(std::move(routine)) {}
    virtual ~CoroutineInfo() { started.Stop(); }

    /// Also after Stop.
    Signal<> onFinished;

    /// After Stop, it goes on from where it was. Gives nothing when it is running already.
    std::optional<Routine> Start();
    virtual void Stop() { SetState(false, m_Paused); }
    void Pause() { SetState(m_Running, true); }
    void Unpause() { SetState(m_Running, false); }
    bool isRunning() const { return m_Running; }
    bool isPaused() const { return m_Paused; }

private:
    static Task<> Watch(std::shared_ptr<CoroutineInfo> info);
    void SetState(bool running, bool paused);

    std::optional<Task<>> m_Coroutine;
    Routine started;
    Routine watcher;
    bool m_Running = false;
    bool m_Paused = false;
};

/// Runs actions later, for callers whose own object may be switched off by then.
class CoroutineController : public VessaSingleton<CoroutineController> {
public:
    void DelayDoAction(float delay, Callback<> action) { DelayDoAction(delay, false, std::move(action)); }
    void DelayDoAction(float delay, bool realtime, Callback<> action);
    /// With no frames to wait, the action runs before this returns.
    void DelayFrameDoAction(int frame, Callback<> action)
    {
        DelayFrameDoAction(frame, false, std::move(action));
    }
    void DelayFrameDoAction(int frame, bool EndOfFrame, Callback<> action);

    /// Null for no routine.
    static std::shared_ptr<CoroutineInfo> CreateCoroutine(std::optional<Task<>> routine);

protected:
    void OnInit() override { DontDes = true; }

private:
    struct LateAction {
        int framesLeft;
        Callback<> action;
    };

    void LateUpdate() override;

    std::vector<LateAction> lateActions;
};

} // namespace Game

using Game::CoroutineInfo;

namespace Utils::Coroutines {

inline Seconds waiteSecond1()
{
    return Seconds(1);
}
inline Seconds waiteSecond2()
{
    return Seconds(2);
}
inline Seconds waiteSecond3()
{
    return Seconds(3);
}

} // namespace Utils::Coroutines
