// peru/win32/os/memory_status.cpp: sysinfo, meminfo and the address space.
#include "peru/win32/os/memory_status.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

namespace {

constexpr uint64_t kUserAddressSpace = uint64_t(1) << 47;

uint64_t processVirtualSize() {
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    if (!(statm >> pages))
        return 0;
    // The first statm field counts pages, not bytes: 1000 pages of 4096 bytes are 4096000.
    return pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

uint64_t parseMemAvailable(const std::string& meminfoText) {
    std::istringstream lines(meminfoText);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, 13, "MemAvailable:") != 0)
            continue;
        std::istringstream value(line.substr(13));
        // Keeps digit grouping of the global locale out of the number parsing.
        value.imbue(std::locale::classic());
        uint64_t kilobytes = 0;
        // The figure is in units of 1024 bytes: "MemAvailable: 2048 kB" gives 2097152.
        if (value >> kilobytes)
            return kilobytes * 1024;
        return 0;
    }
    return 0;
}

SMemoryFigures readMemoryFigures() {
    struct sysinfo info {};
    // Only this failure raises; an unreadable /proc file leads to a fallback value instead.
    if (sysinfo(&info) != 0)
        raiseErrno("sysinfo", errno);
    SMemoryFigures figures;
    // sysinfo counts in units of mem_unit bytes; widening first keeps the product in 64 bits.
    figures.totalPhysical = static_cast<uint64_t>(info.totalram) * info.mem_unit;

    std::ifstream meminfo("/proc/meminfo");
    std::ostringstream text;
    text << meminfo.rdbuf();
    figures.availablePhysical = parseMemAvailable(text.str());
    if (figures.availablePhysical == 0)  // old kernels: free plus buffers
        figures.availablePhysical =
            (static_cast<uint64_t>(info.freeram) + info.bufferram) * info.mem_unit;

    struct rlimit limit {};
    figures.totalVirtual = kUserAddressSpace;
    // A limit counts only when it is below the user address space, so totalVirtual never exceeds
    // that.
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur < kUserAddressSpace)
        figures.totalVirtual = limit.rlim_cur;
    uint64_t used = processVirtualSize();
    // The figures are unsigned, so a size above the limit would wrap to a huge number; it gives 0
    // instead.
    figures.availableVirtual = used < figures.totalVirtual ? figures.totalVirtual - used : 0;
    return figures;
}

}  // namespace peru::win32::os
