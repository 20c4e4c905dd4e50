#pragma once

#include <cstddef>
#include <new>
#include <vector>

/// Objects of a class that derives from this are cut one after another from blocks of their own, with nothing
/// else between them, and a freed object's room goes to the next of its size: what is made together, such as
/// a monster's nodes, components and states, lies in few pages, so that a pass over a crowd waits less to
/// reach each monster's. Main thread only.
class SideBySide {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* object, std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* object, std::size_t size, std::align_val_t alignment);

protected:
    SideBySide() = default;
    ~SideBySide() = default;
};

/// Room for what an object holds and reads with itself in every step, such as a node's list of components.
template<class T>
struct SideBySideAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;

    SideBySideAllocator() = default;
    template<class U>
    SideBySideAllocator(const SideBySideAllocator<U>&)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(SideBySide::operator new(count * sizeof(T))); }
    void deallocate(T* items, std::size_t count) { SideBySide::operator delete(items, count * sizeof(T)); }
    friend bool operator==(SideBySideAllocator, SideBySideAllocator) { return true; }
};

template<class T>
using SideBySideList = std::vector<T, SideBySideAllocator<T>>;
