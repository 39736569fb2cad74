// peru/win32/os/memory_status.h: the machine's memory figures.
#pragma once

#include <cstdint>
#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// Byte counts. Virtual memory is the process's address-space limit
/// (RLIMIT_AS) or, when unlimited, the 47-bit user address space; the
/// available virtual memory is that minus the process's current size.
struct SMemoryFigures {
    uint64_t totalVirtual = 0;
    uint64_t availableVirtual = 0;
    uint64_t totalPhysical = 0;
    uint64_t availablePhysical = 0;
};

/// "MemAvailable" of a meminfo text in bytes, or 0 when missing.
PERU_EXPORT uint64_t parseMemAvailable(const std::string& meminfoText);

/// Reads sysinfo, /proc/meminfo, the address-space limit and /proc/self/statm.
/// Raises through `raiseErrno` when sysinfo fails.
PERU_EXPORT SMemoryFigures readMemoryFigures();

}  // namespace peru::win32::os
