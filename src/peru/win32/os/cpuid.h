// peru/win32/os/cpuid.h: the processor's identification instruction and the
// number of processors.
#pragma once

#include <array>
#include <cstdint>

#include "peru_export.h"

namespace peru::win32::os {

/// EAX, EBX, ECX, EDX of CPUID (leaf, subLeaf). False (registers zero) on
/// processors without the instruction or for a leaf above the highest one.
PERU_EXPORT bool queryCpuid(uint32_t leaf, uint32_t subLeaf, std::array<uint32_t, 4>& registers);

/// Processors online now (at least 1).
PERU_EXPORT int onlineProcessorCount();

}  // namespace peru::win32::os
