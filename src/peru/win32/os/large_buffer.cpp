// peru/win32/os/large_buffer.cpp: aligned allocation with huge-page advice.
#include "peru/win32/os/large_buffer.h"

#include <cstdlib>

#include <sys/mman.h>

namespace peru::win32::os {

void* allocateLargeBuffer(size_t bytes) {
    if (bytes < kHugePageSize)
        return std::malloc(bytes == 0 ? 1 : bytes);
    const size_t rounded = (bytes + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
    if (rounded < bytes)
        return nullptr;
    void* buffer = std::aligned_alloc(kHugePageSize, rounded);
    // Advice only: without transparent huge pages the buffer works as well.
    if (buffer)
        (void)madvise(buffer, rounded, MADV_HUGEPAGE);
    return buffer;
}

void freeLargeBuffer(void* buffer) { std::free(buffer); }

}  // namespace peru::win32::os
