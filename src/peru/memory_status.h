// peru/memory_status.h: the machine's memory figures as the system object
// reports them.
#pragma once

#include <cstdint>

namespace peru {

/// Byte counts.
struct SMemoryStatus {
    uint64_t totalVirtual = 0;
    uint64_t availableVirtual = 0;
    uint64_t totalPhysical = 0;
    uint64_t availablePhysical = 0;
};

}  // namespace peru
