// peru/win32/windows_version.cpp: the version tests over a fixed version.
#include "peru/win32/windows_version.h"

namespace peru::win32 {

SWindowsVersion getWindowsVersion() {
    return SWindowsVersion{true, 6, 2};
}

bool isWindowsNT() {
    return getWindowsVersion().isNT;
}

bool isWindowsVersionAtLeast(int32_t ntMajor, int32_t ntMinor, int32_t major9x,
                             int32_t minor9x) {
    return isVersionAtLeast(getWindowsVersion(), ntMajor, ntMinor, major9x, minor9x);
}

bool isWindowsVersionWithinMajor(int32_t major, int32_t minor) {
    return isVersionWithinMajor(getWindowsVersion(), major, minor);
}

bool isVersionAtLeast(const SWindowsVersion& running, int32_t ntMajor, int32_t ntMinor,
                      int32_t major9x, int32_t minor9x) {
    int32_t major = running.isNT ? ntMajor : major9x;
    int32_t minor = running.isNT ? ntMinor : minor9x;
    if (major == -1 || minor == -1)
        return false;
    return running.major > major || (running.major == major && running.minor >= minor);
}

bool isVersionWithinMajor(const SWindowsVersion& running, int32_t major, int32_t minor) {
    if (!running.isNT || major == -1 || minor == -1)
        return false;
    return running.major == major && running.minor >= minor;
}

}  // namespace peru::win32
