#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace detail {

template<class T>
struct TaskResult {
    std::optional<T> value;

    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};

template<>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

} // namespace detail

/// A coroutine. It begins when it is awaited or handed to StartRoutine; an exception reaches whoever awaits
/// it.
///
/// Write tasks as functions that take their arguments by value. A lambda's captures, like a reference, are
/// gone after the first wait.
template<class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        std::coroutine_handle<> awaiter = std::noop_coroutine();
        std::exception_ptr failure;

        struct ResumeAwaiter : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept
            {
                return finished.promise().awaiter;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

    ~Task()
    {
        if (handle)
            handle.destroy();
    }

    bool await_ready() const { return handle.done(); }

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter)
    {
        handle.promise().awaiter = awaiter;
        return handle;
    }

    T await_resume()
    {
        if (handle.promise().failure)
            std::rethrow_exception(handle.promise().failure);
        return handle.promise().Take();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};
