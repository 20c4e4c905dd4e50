#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// Delivers messages in order, on a thread of its own. Those still waiting at its end are dropped.
class Courier {
public:
    Courier();

    void Post(std::function<void()> message);

private:
    void Deliver(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<std::function<void()>> messages;
    /// Last, so that it ends first.
    std::jthread thread;
};
