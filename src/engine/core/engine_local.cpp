/*
 * Keeps a mutex-guarded stack of shutdown actions. Each is popped under the lock but run after its
 * release, so an action may itself call AtShutdown; its addition runs next.
 */
#include "engine/core/engine_local.h"

#include <mutex>
#include <vector>

namespace {

std::mutex mutex;
std::vector<std::function<void()>> actions;

std::function<void()> TakeLastAction()
{
    const std::lock_guard lock(mutex);
    if (actions.empty())
        return nullptr;
    auto action = std::move(actions.back());
    actions.pop_back();
    return action;
}

} // namespace

void AtShutdown(std::function<void()> action)
{
    const std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
}

void RunShutdownActions()
{
    while (const auto action = TakeLastAction())
        action();
}
