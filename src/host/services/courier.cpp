/*
 * Queues messages under a mutex and runs them one by one on its own thread, with the mutex
 * released during each.
 */
#include "host/services/courier.h"

Courier::Courier() : thread([this](std::stop_token stop) { Deliver(stop); }) {}

void Courier::Post(std::function<void()> message)
{
    const std::lock_guard lock(mutex);
    messages.push_back(std::move(message));
    posted.notify_one();
}

void Courier::Deliver(std::stop_token stop)
{
    std::unique_lock lock(mutex);
    while (posted.wait(lock, stop, [this] { return !messages.empty(); }) && !stop.stop_requested()) {
        // Moved out of the queue first, because Post may change the queue while the message runs.
        const std::function<void()> message = std::move(messages.front());
        messages.pop_front();
        // The receiver may wait for a thread that is posting.
        lock.unlock();
        message();
        lock.lock();
    }
}
