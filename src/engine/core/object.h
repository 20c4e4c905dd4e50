#pragma once

#include "engine/core/side_by_side.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

/// Anything a `Ref` can point at. Main thread only.
class Object : public SideBySide {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template<class T>
    friend class Ref;

    /// Each living object has a slot, whose generation rises when the object dies.
    static inline constinit std::vector<uint32_t> generations;
    uint32_t slot;
};

/// The class's name without its namespace.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

/// A pointer that reads null once its object is destroyed. `T` is an Object, or an interface that Objects
/// implement. Reaching through a null Ref throws, which ends the running callback but not the game.
template<class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    Ref(T* target)
    {
        if (!target)
            return;
        if constexpr (std::is_base_of_v<Object, T>)
            slot = static_cast<const Object*>(target)->slot;
        else
            slot = dynamic_cast<const Object&>(*target).slot;
        generation = Object::generations[slot];
        pointer = target;
    }

    template<class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get()))
    {
    }

    T* Get() const { return pointer && Object::generations[slot] == generation ? pointer : nullptr; }
    /// Explicit, so that a raw pointer taken from a Ref is asked for by name and its check is not lost.
    explicit operator T*() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

    T& operator*() const
    {
        T* target = Get();
        if (!target)
            ThrowNullRef(typeid(T*));
        return *target;
    }

private:
    T* pointer = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// The optional owner of a callback, routine or tween, which ends when the owner does.
class Owner {
public:
    Owner() = default;
    Owner(const Object* object) : object(object), isSet(object != nullptr) {}

    bool IsGone() const { return isSet && !object; }
    bool Is(const Object* other) const { return other && object == other; }

private:
    Ref<const Object> object;
    bool isSet = false;
};
