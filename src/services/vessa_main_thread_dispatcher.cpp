/*
 * Carries work from other threads to the main thread. Enqueue puts actions into a queue shared by
 * the whole program, and the component's Update runs them in order. Tasks and delayed actions take
 * the same way, but their action only starts a routine. Instance has to be called once on the main
 * thread, or nothing empties the queue.
 */
#include "services/vessa_main_thread_dispatcher.h"

#include "engine/core/engine_local.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tasks/routine.h"

#include <deque>
#include <mutex>

REGISTER_COMPONENT(VessaMainThreadDispatcher);

namespace {

// Atomic, so that other threads can ask Exists while the main thread sets or clears it.
std::atomic<VessaMainThreadDispatcher*> _instance = nullptr;
/// Recursive, because a running action may queue another.
std::recursive_mutex queueLock;
std::deque<Callback<>> _executionQueue;

Task<> Call(Callback<> action)
{
    action();
    co_return;
}

Task<> After(float delay, Task<> action)
{
    co_await Seconds(delay);
    co_await std::move(action);
}

} // namespace

VessaMainThreadDispatcher& VessaMainThreadDispatcher::Instance()
{
    if (!Exists())
        Node::Create("VessaMainThreadDispatcher")->Add<VessaMainThreadDispatcher>();
    return *_instance;
}

bool VessaMainThreadDispatcher::Exists()
{
    return _instance != nullptr;
}

void VessaMainThreadDispatcher::Enqueue(Callback<> action)
{
    const std::lock_guard lock(queueLock);
    _executionQueue.push_back(std::move(action));
}

void VessaMainThreadDispatcher::Enqueue(Callback<> action, float delay)
{
    Enqueue(Call(std::move(action)), delay);
}

void VessaMainThreadDispatcher::Enqueue(Task<> action)
{
    // The shared pointer lets a copyable callback carry the task. The task is moved out when it
    // starts, so the action can run only once.
    Enqueue(
        [task = std::make_shared<Task<>>(std::move(action))] { StartRoutine(_instance, std::move(*task)); });
}

void VessaMainThreadDispatcher::Enqueue(Task<> action, float delay)
{
    Enqueue(After(delay, std::move(action)));
}

void VessaMainThreadDispatcher::Created()
{
    // The first component stays the instance; a second one doesn't replace it.
    if (Exists())
        return;
    _instance = this;
    AtShutdown([] {
        _instance = nullptr;
        // Waiting actions are dropped at shutdown, not run.
        const std::lock_guard lock(queueLock);
        _executionQueue.clear();
    });
}

void VessaMainThreadDispatcher::Destroyed()
{
    // Only the instance itself clears the pointer, so the end of a second component leaves the
    // first in place.
    if (_instance == this)
        _instance = nullptr;
}

void VessaMainThreadDispatcher::Update()
{
    // Held while the actions run, so a slow action keeps other threads waiting in Enqueue.
    const std::lock_guard lock(queueLock);
    // Actions queued by a running action are run in this same Update, so one that always queues
    // itself again would keep the loop from ending.
    while (!_executionQueue.empty()) {
        // Taken out of the queue before the call, because the action may change the queue.
        const Callback<> action = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        action();
    }
}
