#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

/// Runs on the main thread, in order and once a frame, what any thread has queued.
class VessaMainThreadDispatcher final : public Component {
public:
    /// The first call makes it, and must come from the main thread.
    static VessaMainThreadDispatcher& Instance();
    static bool Exists();

    // Static, so that a thread which is late for the engine's shutdown needs no dispatcher. A queued action
    // must not wait for a thread that is queueing. Delays are game time.
    static void Enqueue(Callback<> action);
    static void Enqueue(Callback<> action, float delay);
    static void Enqueue(Task<> action);
    static void Enqueue(Task<> action, float delay);

    /// A function that any thread may call, to have `callback` run on the main thread if its owner still
    /// lives.
    template<class... Args>
    static std::function<void(Args...)> Relay(Callback<Args...> callback)
    {
        Instance();
        return [callback](Args... args) { Enqueue([callback, args...] { callback(args...); }); };
    }

private:
    void Created() override;
    void Destroyed() override;
    void Update() override;
};
