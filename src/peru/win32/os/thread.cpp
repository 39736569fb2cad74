// peru/win32/os/thread.cpp: pthreads, gettid, nanosleep and setpriority.
#include "peru/win32/os/thread.h"

#include <cerrno>
#include <ctime>
#include <pthread.h>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "peru/exception.h"
#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

namespace {

// Carries body and argument through the single pointer that pthread_create passes on.
struct SStart {
    void (*body)(void*);
    void* argument;
};

void* runThread(void* start) {
    // Copied and freed before body runs, so the record is not leaked however long body takes or
    // however its thread ends.
    SStart copy = *static_cast<SStart*>(start);
    delete static_cast<SStart*>(start);
    copy.body(copy.argument);
    return nullptr;
}

/// The lowest nice value an unprivileged thread may take: its current one,
/// or lower down to what RLIMIT_NICE allows (the limit holds 20 - nice).
int lowestAllowedNice(id_t threadId) {
    // getpriority may rightly return -1, so errno is cleared first and decides. An unreadable
    // value counts as 19, the weakest priority.
    errno = 0;
    int current = getpriority(PRIO_PROCESS, threadId);
    if (errno != 0)
        current = 19;
    struct rlimit limit;
    // 20 lies above every nice value, so without a readable limit the current value wins.
    int byLimit = 20;
    // A limit of 25 allows down to 20 - 25 = -5; 40 or more reaches -20, the lowest nice value.
    // With a limit of 0 a thread at 5 stays at 5.
    if (getrlimit(RLIMIT_NICE, &limit) == 0)
        byLimit = limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= 40
                      ? -20
                      : 20 - static_cast<int>(limit.rlim_cur);
    return current < byLimit ? current : byLimit;
}

}  // namespace

void startDetachedThread(void (*body)(void*), void* argument) {
    pthread_attr_t attributes;
    int error = pthread_attr_init(&attributes);
    if (error == 0)
        error = pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    // Owned by the new thread once pthread_create succeeds; on failure it is deleted below.
    SStart* start = new SStart{body, argument};
    pthread_t thread;
    if (error == 0)
        error = pthread_create(&thread, &attributes, &runThread, start);
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        delete start;
        std::string text = "Error creating thread (" + describeErrno(error) + ").";
        throw CError(String::fromUTF8(text.c_str(), static_cast<int>(text.size())));
    }
}

uint32_t currentThreadId() {
    return static_cast<uint32_t>(gettid());
}

bool isProcessMainThread() {
    // On Linux the first thread's id equals the process id.
    return gettid() == getpid();
}

void sleepMilliseconds(uint32_t milliseconds) {
    struct timespec remaining;
    // 2500 ms becomes 2 s and 500000000 ns, which keeps the nanoseconds below one second as
    // nanosleep demands.
    remaining.tv_sec = milliseconds / 1000;
    remaining.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    // An interrupted call writes the time left into remaining, so the next round sleeps only the
    // rest.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

void yieldProcessor() {
    sched_yield();
}

bool trySetThreadNice(uint32_t threadId, int nice) {
    id_t id = static_cast<id_t>(threadId);
    if (setpriority(PRIO_PROCESS, id, nice) == 0)
        return true;
    // Other errors, such as ESRCH for a thread that has ended, leave errno set for setProcessNice
    // to examine.
    if (errno != EACCES && errno != EPERM)
        return false;
    // Raising a priority needs privileges or RLIMIT_NICE; take the highest
    // priority allowed, and keep the current one when even that is refused.
    int lowest = lowestAllowedNice(id);
    // The second attempt is skipped when the request is no stronger than the allowed value, as it
    // would not help.
    if (nice >= lowest || setpriority(PRIO_PROCESS, id, lowest) == 0)
        return true;
    return errno == EACCES || errno == EPERM;
}

void setThreadNice(uint32_t threadId, int nice) {
    if (!trySetThreadNice(threadId, nice))
        throw CError("Error setting thread priority");
}

}  // namespace peru::win32::os
