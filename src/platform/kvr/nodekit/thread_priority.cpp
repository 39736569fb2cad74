// kvr/nodekit/thread_priority.cpp: sched_setscheduler and setpriority on the calling thread
// (Linux keeps a policy and a nice value per thread; threads made later by that thread
// inherit both).
#include "platform/kvr/nodekit/thread_priority.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kvr::nodekit {

int callingThreadNice() {
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, id_t(gettid()));
    return errno == 0 ? nice : 0;
}

void lowerCallingThreadPriority(int nice) {
    // Batch threads do not preempt a running thread when they wake: the slices of a frame
    // start on processors the encoder leaves idle or wait for its threads' turn to end,
    // rather than pushing them off with their caches.
    sched_param param{};
    if (nice > 0 && sched_getscheduler(0) == SCHED_OTHER)
        sched_setscheduler(0, SCHED_BATCH, &param);
    nice = std::clamp(nice, 0, 19);
    if (callingThreadNice() < nice)
        setpriority(PRIO_PROCESS, id_t(gettid()), nice);
}

}  // namespace kvr::nodekit
