// peru/win32/windows_version.h: the Windows version tests. The platform
// layer answers them for one fixed version of the NT family (6.2), so that
// code choosing between old and new roads always takes the new one.
#pragma once

#include <cstdint>

#include "peru_export.h"

namespace peru::win32 {

/// A running system: its family and version.
struct SWindowsVersion {
    bool isNT;
    int32_t major;
    int32_t minor;
};

/// The version every test answers for: NT 6.2.
PERU_EXPORT SWindowsVersion getWindowsVersion();

PERU_EXPORT bool isWindowsNT();
/// True when the running version is at least the pair of its family; -1 in
/// either value of that pair means "never".
PERU_EXPORT bool isWindowsVersionAtLeast(int32_t ntMajor, int32_t ntMinor, int32_t major9x,
                                         int32_t minor9x);
/// True only on NT with that major version and at least that minor one.
PERU_EXPORT bool isWindowsVersionWithinMajor(int32_t major, int32_t minor);

/// The two tests for a given running version.
PERU_EXPORT bool isVersionAtLeast(const SWindowsVersion& running, int32_t ntMajor,
                                  int32_t ntMinor, int32_t major9x, int32_t minor9x);
PERU_EXPORT bool isVersionWithinMajor(const SWindowsVersion& running, int32_t major,
                                      int32_t minor);

}  // namespace peru::win32
