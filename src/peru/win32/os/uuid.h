// peru/win32/os/uuid.h: random UUIDs from libuuid.
#pragma once

#include <array>
#include <cstdint>

#include "peru_export.h"

namespace peru::win32::os {

/// A new random (version 4) UUID, its 16 bytes in stored order.
PERU_EXPORT std::array<uint8_t, 16> generateRandomUuid();

}  // namespace peru::win32::os
