#pragma once

#include "engine/core/log.h"
#include "engine/core/object.h"

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

/// A function that can be told from others, so that it can be taken off a Signal again. Calling an empty
/// one, or one whose owner is gone, does nothing.
///
///     {this, &Car::OnBoxDead}    equal to any other made from the same object and method
///     {this, [this] { ... }}     equal to its own copies
///     [] { ... }                 the same, without an owner
template<class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template<class T, class Class, class Result, class... Params>
    Callback(T* object, Result (Class::*method)(Params...))
        : function([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }),
          target(static_cast<const Class*>(object))
    {
        static_assert(sizeof method <= sizeof identity);
        std::memcpy(identity.data(), &method, sizeof method);
        if constexpr (std::is_base_of_v<Object, T>)
            owner = object;
    }

    template<std::invocable<Args...> F>
    Callback(const Object* owner, F function) : function(std::move(function)), owner(owner)
    {
        identity[0] = ++lastSerial;
    }

    template<class F>
    requires(!std::is_same_v<F, Callback> && std::invocable<F, Args...>) Callback(F function)
        : Callback(nullptr, std::move(function))
    {
    }

    explicit operator bool() const { return function && !owner.IsGone(); }
    bool operator==(const Callback& other) const
    {
        return target == other.target && identity == other.identity;
    }

    void operator()(Args... args) const
    {
        if (*this)
            function(std::forward<Args>(args)...);
    }

private:
    static inline std::atomic<uintptr_t> lastSerial = 0;

    std::function<void(Args...)> function;
    Owner owner;
    const void* target = nullptr;
    std::array<uintptr_t, 2> identity{};
};

/// A list of callbacks, raised in the order they were added. Changes made while it is being raised count
/// from the next time. A listener that throws is logged and the others still hear the signal.
template<class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener)
    {
        if (listener)
            Editable().push_back(std::move(listener));
    }

    /// Takes out the last occurrence.
    void Remove(const Listener& listener)
    {
        List& list = Editable();
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i] == listener) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    void Clear()
    {
        if (listeners)
            Editable().clear();
    }

    bool IsEmpty() const { return !listeners || listeners->empty(); }

    void operator()(Args... args) const
    {
        if (const std::shared_ptr<const List> snapshot = listeners)
            for (const Listener& listener : *snapshot)
                Guarded([&] { listener(args...); });
    }

private:
    using List = std::vector<Listener>;

    List& Editable()
    {
        if (!listeners)
            listeners = std::make_shared<List>();
        else if (listeners.use_count() > 1)
            listeners = std::make_shared<List>(*listeners);
        std::erase_if(*listeners, [](const Listener& listener) { return !listener; });
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};
