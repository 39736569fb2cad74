// kvr/nodekit/thread_priority.cpp: setpriority on the calling thread's id (Linux keeps a
// nice value per thread; threads made later by that thread inherit it).
#include "platform/kvr/nodekit/thread_priority.h"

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
    nice = std::clamp(nice, 0, 19);
    if (callingThreadNice() < nice)
        setpriority(PRIO_PROCESS, id_t(gettid()), nice);
}

}  // namespace kvr::nodekit
