// kvr/nodekit/usable_cores.cpp: the affinity mask through sched_getaffinity.
#include "platform/kvr/nodekit/usable_cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace kvr::nodekit {

// Counts the processors open to this thread, with two fallbacks, and derives the slice count from
// that.
int usableCores() {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) {
        const int count = CPU_COUNT(&mask);
        if (count > 0)
            return count;
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? int(cores) : 1;
}

int sliceThreads(int height) {
    // Rounds up to whole rows: 100 lines give 115 / 16 = 7 threads at most.
    return std::max(1, std::min({usableCores(), (height + 15) / 16, 16}));
}

}  // namespace kvr::nodekit
