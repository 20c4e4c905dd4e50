#pragma once

#include <functional>
#include <utility>

/// Runs `action` when the engine shuts down, after the scene is gone; the last one given runs first.
void AtShutdown(std::function<void()> action);
void RunShutdownActions();

/// A static variable that lives as long as the engine: made on first use, destroyed at shutdown. The next
/// engine, as in the next test, starts with a fresh one. Main thread only.
template<class T>
class EngineLocal {
public:
    T& operator*()
    {
        if (!value) {
            value = new T();
            AtShutdown([this] { delete std::exchange(value, nullptr); });
        }
        return *value;
    }

    T* operator->() { return &**this; }

private:
    T* value = nullptr;
};
