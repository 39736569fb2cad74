// The memory figures.
#include "peru/win32/os/memory_status.h"

#include <unistd.h>

#include <gtest/gtest.h>

namespace peru::win32::os {
namespace {

// Parses the available memory from text and compares the live figures with what the system
// reports.
TEST(MemoryStatusTest, ReadsMemAvailableInBytes) {
    EXPECT_EQ(2048u * 1024u, parseMemAvailable("MemTotal:  4096 kB\nMemFree: 1 kB\n"
                                               "MemAvailable:    2048 kB\n"));
    EXPECT_EQ(0u, parseMemAvailable("MemTotal:  4096 kB\n"));
    // A missing line and an unreadable number both give 0.
    EXPECT_EQ(0u, parseMemAvailable("MemAvailable: lots\n"));
}

TEST(MemoryStatusTest, ReadsThisMachinesFigures) {
    SMemoryFigures figures = readMemoryFigures();
    // Widening both factors first keeps the product from overflowing where long has 32 bits.
    const uint64_t physical =
        static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    EXPECT_EQ(physical, figures.totalPhysical);
    EXPECT_GT(figures.availablePhysical, 0u);
    // Available memory may equal the total, but not exceed it.
    EXPECT_LE(figures.availablePhysical, figures.totalPhysical);
    EXPECT_GT(figures.availableVirtual, 0u);
    EXPECT_LT(figures.availableVirtual, figures.totalVirtual);
}

}  // namespace
}  // namespace peru::win32::os
