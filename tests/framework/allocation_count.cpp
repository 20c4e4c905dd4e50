/*
 * Replaces the global operator new and delete with malloc and free and counts the calls of each
 * thread, so that a test can compare two readings.
 */
#include "framework/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

} // namespace

size_t AllocationCount()
{
    return allocations;
}

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    // malloc(0) may return null, which would read as a failure here.
    return std::malloc(size ? size : 1);
}

void* operator new(size_t size)
{
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
