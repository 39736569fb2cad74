// peru/tick_count.cpp
#include "peru/tick_count.h"

#include <atomic>
#include <chrono>

namespace peru {

namespace {

// Constant-initialised: no constructor runs at load time.
std::atomic<uint32_t (*)()> g_testSource{nullptr};

}  // namespace

// The test source is loaded once into a local, so the pointer that is checked is also the one
// called.
uint32_t getTickCount() {
    if (uint32_t(*source)() = g_testSource.load(std::memory_order_acquire))
        return source();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits: 4294967301 ms becomes 5.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void setTickSourceForTesting(uint32_t (*source)()) {
    g_testSource.store(source, std::memory_order_release);
}

}  // namespace peru
