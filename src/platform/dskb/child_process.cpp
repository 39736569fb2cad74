// platform/dskb/child_process.cpp: posix_spawnp with a pipe for the error
// output, polled so that the caller can cancel.
#include "platform/dskb/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/dskb/error.h"

// Starts a helper program, passes its error output on line by line and returns how it ended.
// runChild reads from a pipe whose write end is the child's descriptor 2. Its loop takes turns
// waiting for output and asking keepGoing, and it ends at end of file or on a cancel. On both ways
// out reap collects the child, and its wait status becomes the exit code.
extern char** environ;

namespace dskb2 {

namespace {

constexpr int kPollMilliseconds = 100;

/// Waits for the child; after a cancel it gets two seconds, then SIGKILL.
int reap(pid_t pid, bool cancelled) {
    int status = 0;
    if (cancelled) {
        // 200 tries of 10 ms make up the two seconds.
        for (int tries = 0; tries < 200; ++tries) {
            if (::waitpid(pid, &status, WNOHANG) == pid)
                return status;
            usleep(10000);
        }
        ::kill(pid, SIGKILL);
    }
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace

SChildResult runChild(const std::vector<std::string>& argv,
                      const std::function<void(const std::string&)>& onLine,
                      const std::function<bool()>& keepGoing) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw CError(1, std::string("cannot make a pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // dup2 gives a copy without close-on-exec, so descriptor 2 outlives the exec while the
    // O_CLOEXEC pipe ends do not.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    // The parent's write end is closed next: read reports end of file only once every write end is
    // closed.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        // posix_spawnp returns the error number itself, so errno is not consulted.
        throw CError(1, "cannot start " + argv[0] + ": " + std::strerror(spawned));
    }
    SChildResult result;
    std::string pending;
    for (;;) {
        pollfd watched{pipeFds[0], POLLIN, 0};
        const int ready = ::poll(&watched, 1, kPollMilliseconds);
        if (ready > 0) {
            char buffer[4096];
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
                break;
            if (n > 0)
                pending.append(buffer, size_t(n));
            // Either character ends a line: "a\r\nb" gives "a", then an empty piece that is
            // dropped, and "b" stays pending for the next read.
            for (size_t end; (end = pending.find_first_of("\r\n")) != std::string::npos;) {
                if (end > 0)
                    onLine(pending.substr(0, end));
                pending.erase(0, end + 1);
            }
        }
        if (!keepGoing()) {
            result.cancelled = true;
            ::kill(pid, SIGTERM);
            break;
        }
    }
    // The last line may come without a line end.
    if (!pending.empty() && !result.cancelled)
        onLine(pending);
    ::close(pipeFds[0]);
    const int status = reap(pid, result.cancelled);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace dskb2
