// support/cpu_affinity.h: runs the calling thread on fewer processors for a scope, as
// `taskset` would run the whole program, for tests of thread counts that follow the mask.
#pragma once

#include <sched.h>

namespace lumi_test {

/// Keeps the calling thread on the first `count` processors of its mask until the scope
/// ends, then gives the old mask back. `applied()` is false when the mask holds fewer.
class CNarrowedAffinity {
public:
    explicit CNarrowedAffinity(int count) {
        CPU_ZERO(&m_old);
        if (sched_getaffinity(0, sizeof m_old, &m_old) != 0 || CPU_COUNT(&m_old) < count)
            return;
        cpu_set_t narrow;
        CPU_ZERO(&narrow);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
            if (CPU_ISSET(cpu, &m_old)) {
                CPU_SET(cpu, &narrow);
                ++taken;
            }
        m_applied = sched_setaffinity(0, sizeof narrow, &narrow) == 0;
    }
    ~CNarrowedAffinity() {
        if (m_applied)
            sched_setaffinity(0, sizeof m_old, &m_old);
    }
    CNarrowedAffinity(const CNarrowedAffinity&) = delete;
    CNarrowedAffinity& operator=(const CNarrowedAffinity&) = delete;
    bool applied() const { return m_applied; }

private:
    cpu_set_t m_old;
    bool m_applied = false;
};

}  // namespace lumi_test
