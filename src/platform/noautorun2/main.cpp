// platform/noautorun2/main.cpp: the AutoPlay blocker. Runs until its standard
// input reaches end of file (its owner closed the pipe) or the process whose
// id it was given ends. There is no AutoPlay to block on Linux.
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

/// A descriptor readable when `pid` ends; -1 when the system has none.
int watchProcess(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

bool processAlive(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: noautorun2 <process id> dummy\n");
        return 2;
    }
    char* end = nullptr;
    const long owner = std::strtol(argv[1], &end, 10);
    if (!end || *end || owner <= 0) {
        std::fprintf(stderr, "noautorun2: not a process id: %s\n", argv[1]);
        return 2;
    }
    const pid_t pid = static_cast<pid_t>(owner);
    const int watch = watchProcess(pid);
    pollfd entries[2] = {{0, POLLIN, 0}, {watch, POLLIN, 0}};
    const nfds_t count = watch >= 0 ? 2 : 1;
    char buffer[256];
    for (;;) {
        // Without a process watch, look at the owner twice a second.
        const int ready = poll(entries, count, watch >= 0 ? -1 : 500);
        if (ready < 0 && errno != EINTR)
            return 1;
        if (watch >= 0 && (entries[1].revents & POLLIN))
            return 0;
        if (watch < 0 && !processAlive(pid))
            return 0;
        if (entries[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t got = read(0, buffer, sizeof buffer);
            if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN))
                return 0;
        }
    }
}
