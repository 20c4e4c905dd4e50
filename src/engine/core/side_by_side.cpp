#include "engine/core/side_by_side.h"

#include <utility>

namespace {

// Under the address sanitizer each object keeps an allocation of its own, so that a late use is caught.
#if defined(__SANITIZE_ADDRESS__)
#define OBJECTS_FROM_THE_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OBJECTS_FROM_THE_HEAP
#endif
#endif
#ifdef OBJECTS_FROM_THE_HEAP
constexpr bool kHeapChecked = true;
#else
constexpr bool kHeapChecked = false;
#endif

constexpr size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr size_t kLargest = 1024; // larger objects are few, and come from the heap
constexpr size_t kBlock = 1 << 20;

/// Each block begins with the one made before it, so that all stay reachable.
struct Block {
    Block* previous;
};

constinit Block* newestBlock = nullptr;
constinit char* next = nullptr;
constinit char* end = nullptr;
/// The rooms freed, by size in grains, each holding the next.
constinit void* freed[kLargest / kGrain + 1] = {};

size_t Grains(size_t size)
{
    return (size + kGrain - 1) / kGrain;
}
} // namespace

void* SideBySide::operator new(size_t size)
{
    if (kHeapChecked || size > kLargest)
        return ::operator new(size);
    void*& room = freed[Grains(size)];
    if (room) {
        void* object = room;
        room = *static_cast<void**>(object);
        return object;
    }
    const size_t bytes = Grains(size) * kGrain;
    if (static_cast<size_t>(end - next) < bytes) {
        newestBlock = new (::operator new(kBlock)) Block{newestBlock};
        next = reinterpret_cast<char*>(newestBlock) + kGrain;
        end = reinterpret_cast<char*>(newestBlock) + kBlock;
    }
    return std::exchange(next, next + bytes);
}

void SideBySide::operator delete(void* object, size_t size)
{
    if (kHeapChecked || size > kLargest)
        return ::operator delete(object);
    void*& room = freed[Grains(size)];
    *static_cast<void**>(object) = room;
    room = object;
}

void* SideBySide::operator new(size_t size, std::align_val_t alignment)
{
    return ::operator new(size, alignment);
}

void SideBySide::operator delete(void* object, size_t, std::align_val_t alignment)
{
    ::operator delete(object, alignment);
}
