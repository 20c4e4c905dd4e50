#include "host/heap.h"

#include <cstdlib> // defines __GLIBC__ where it is the C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnLargeBlocksAtOnce()
{
#if defined(__GLIBC__)
    // glibc's own starting values; setting them at all is what keeps them from moving.
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
}
