#pragma once

#include "engine/tasks/task.h"

#include <cstdint>
#include <functional>
#include <memory>

class Component;
struct RoutineState;

/// A task that the engine resumes, once a frame at most, after the updates. Dropping the handle lets it run
/// on.
class Routine {
public:
    Routine() = default;
    explicit Routine(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// Also from within the routine itself, which then ends at its next wait.
    void Stop();
    /// A paused routine is not resumed, though the time it waits for goes on passing.
    void SetPaused(bool paused);

    static void StopAllOf(const Component* owner);
    static void ResumeAll();
    static void DropAll();

private:
    std::weak_ptr<RoutineState> state;
};

/// Runs the task up to its first wait. It ends early when the owner is destroyed or its node is deactivated,
/// and does not start on an inactive node. Without an owner it may run until shutdown. An exception is
/// logged.
Routine StartRoutine(const Component* owner, Task<> task);

/// Calls `action` every `seconds` of game time, until it is stopped.
Routine StartTimer(const Component* owner, float seconds, std::function<void()> action);

/// What a routine can `co_await`, besides a Task. All but Until last at least until the next frame.
class Wait {
public:
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

    virtual bool IsOver() const = 0;

protected:
    ~Wait() = default;
};

class Frames : public Wait {
public:
    explicit Frames(int count);
    bool IsOver() const override;

private:
    int64_t end;
};

inline Frames NextFrame()
{
    return Frames(1);
}

/// Game time.
class Seconds : public Wait {
public:
    explicit Seconds(float seconds);
    bool IsOver() const override;

private:
    double end;
};

class RealSeconds : public Wait {
public:
    explicit RealSeconds(float seconds);
    bool IsOver() const override;

private:
    double end;
};

template<class Condition>
class Until : public Wait {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}

    bool await_ready() const { return IsOver(); }
    bool IsOver() const override { return condition(); }

private:
    Condition condition;
};
