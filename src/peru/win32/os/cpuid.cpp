// peru/win32/os/cpuid.cpp: CPUID through the compiler's intrinsic.
#include "peru/win32/os/cpuid.h"

#include <unistd.h>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace peru::win32::os {

bool queryCpuid(uint32_t leaf, uint32_t subLeaf, std::array<uint32_t, 4>& registers) {
    registers = {0, 0, 0, 0};
#if defined(__i386__) || defined(__x86_64__)
    // __get_cpuid_count checks the highest leaf of the leaf's range itself.
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid_count(leaf, subLeaf, &a, &b, &c, &d))
        return false;
    registers = {a, b, c, d};
    return true;
#else
    (void)leaf;
    (void)subLeaf;
    return false;
#endif
}

int onlineProcessorCount() {
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? static_cast<int>(count) : 1;
}

}  // namespace peru::win32::os
