/*
 * Runs coroutines that pause on a Wait. StartRoutine runs a task to its first wait, where
 * Wait::await_suspend notes the innermost coroutine and the wait in the state that `running`
 * points to. ResumeAll later asks that wait whether it is over, resumes the noted coroutine
 * directly and drops the routines that have ended. A Wait can therefore only suspend a coroutine
 * that Resume is running.
 */
#include "engine/tasks/routine.h"

#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

struct RoutineState {
    Task<> task;
    Ref<const Component> owner;
    /// The owner's node's count at the start; none without an owner.
    std::optional<uint32_t> deactivations;

    /// The innermost task, and what it waits for. The wait lives in that task's frame.
    std::coroutine_handle<> waiting = nullptr;
    const Wait* wait = nullptr;
    int64_t waitingSinceFrame = 0;
    bool isStopped = false;
    bool isPaused = false;

    bool IsRunning() const
    {
        // Comparing counts also catches a node switched off and on again between two looks:
        // started at 3, it now has 4.
        const bool isOrphan = deactivations && (!owner || owner->node->Deactivations() != *deactivations);
        return !isStopped && !isOrphan && !task.await_ready();
    }
};

namespace {

/// Frame times are floats, so sixty sixtieths may fall a hair short of a second.
constexpr double kTimeSlack = 1e-6;

EngineLocal<std::vector<std::shared_ptr<RoutineState>>> routines;
RoutineState* running = nullptr;

void Resume(RoutineState& routine)
{
    // A routine may start another from within, so the outer one must be put back for its own next
    // wait.
    RoutineState* const outer = std::exchange(running, &routine);
    routine.waiting.resume();
    running = outer;
    // Fetching the result of a finished task rethrows the exception it ended with, if there was
    // one.
    if (routine.task.await_ready())
        Guarded([&] { routine.task.await_resume(); });
}

Task<> Repeat(float seconds, std::function<void()> action)
{
    // Each due time builds on the last, so delays do not add up: due at 11 but resumed at 11.3, it
    // next waits 0.7 for 12. If it falls far behind, it catches up by one call a frame.
    for (double due = Time::Now() + seconds;; due += seconds) {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        Guarded(action);
    }
}

} // namespace

bool Routine::IsRunning() const
{
    const auto routine = state.lock();
    return routine && routine->IsRunning();
}

void Routine::Stop()
{
    // Only a mark, since the routine may be running right now; ResumeAll frees its frame after its
    // loop.
    if (const auto routine = state.lock())
        routine->isStopped = true;
}

void Routine::SetPaused(bool paused)
{
    if (const auto routine = state.lock())
        routine->isPaused = paused;
}

void Routine::StopAllOf(const Component* owner)
{
    for (const auto& routine : *routines)
        if (owner && routine->owner == owner)
            routine->isStopped = true;
}

void Routine::ResumeAll()
{
    // A resumed routine may start others and make the vector grow, hence the index; the states
    // themselves stay put behind their pointers.
    for (size_t i = 0; i < routines->size(); ++i) {
        RoutineState& routine = *(*routines)[i];
        if (!routine.IsRunning() || routine.isPaused || routine.waitingSinceFrame == Time::Frame())
            continue;
        Guarded([&] {
            if (routine.wait->IsOver())
                Resume(routine);
        });
    }
    std::erase_if(*routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void Routine::DropAll()
{
    routines->clear();
}

Routine StartRoutine(const Component* owner, Task<> task)
{
    // The task is dropped without having run any of its body.
    if (owner && !owner->node->IsActiveInHierarchy())
        return {};
    const auto routine = std::make_shared<RoutineState>(RoutineState{std::move(task), owner, std::nullopt});
    if (owner)
        routine->deactivations = owner->node->Deactivations();
    // The task's own handle is the first to resume. The no-op awaiter makes its end return to
    // Resume.
    routine->waiting = routine->task.await_suspend(std::noop_coroutine());
    // Listed before it runs, so that StopAllOf called from within finds it.
    routines->push_back(routine);
    Resume(*routine);
    return Routine(routine);
}

Routine StartTimer(const Component* owner, float seconds, std::function<void()> action)
{
    return StartRoutine(owner, Repeat(seconds, std::move(action)));
}

void Wait::await_suspend(std::coroutine_handle<> waiting)
{
    running->waiting = waiting;
    running->wait = this;
    running->waitingSinceFrame = Time::Frame();
}

Frames::Frames(int count) : end(Time::Frame() + count) {}

bool Frames::IsOver() const
{
    return Time::Frame() >= end;
}

Seconds::Seconds(float seconds) : end(Time::Now() + seconds - kTimeSlack) {}

bool Seconds::IsOver() const
{
    return Time::Now() >= end;
}

RealSeconds::RealSeconds(float seconds) : end(Time::RealNow() + seconds - kTimeSlack) {}

bool RealSeconds::IsOver() const
{
    return Time::RealNow() >= end;
}
