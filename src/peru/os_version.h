// peru/os_version.h: the operating system's version as the system object
// reports it.
#pragma once

#include <cstdint>

#include "peru/string.h"

namespace peru {

/// The numbers are those the platform's version tests answer for (see
/// win32/windows_version.h), so that code comparing them takes the same road
/// as the tests; `description` names the real system.
struct SOSVersion {
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    /// 2 for the NT family.
    uint32_t platformId = 0;
    uint32_t servicePackMajor = 0;
    uint32_t servicePackMinor = 0;
    bool isNT = false;
    String description;
};

}  // namespace peru
