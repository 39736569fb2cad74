// peru/win32/os/spawn.cpp: posix_spawn, waitid and setpriority for children.
#include "peru/win32/os/spawn.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "peru/win32/os/thread.h"

// Handed to each start, so the child inherits this process's environment.
extern char** environ;

namespace peru::win32::os {

namespace {

/// Owns the spawn attributes and file actions of one start.
class CSpawnSetup {
public:
    CSpawnSetup() {
        posix_spawnattr_init(&m_attributes);
        posix_spawn_file_actions_init(&m_actions);
    }
    ~CSpawnSetup() {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attributes);
    }
    // A copy would destroy the same attributes and file actions twice.
    CSpawnSetup(const CSpawnSetup&) = delete;
    CSpawnSetup& operator=(const CSpawnSetup&) = delete;

    /// `inputFd` (>= 0) becomes the child's standard input.
    int prepare(const std::string& workingFolder, int inputFd = -1) {
        // The child starts with no blocked signal and default dispositions,
        // whatever this process ignores (SIGPIPE) or blocks.
        sigset_t empty;
        sigset_t all;
        sigemptyset(&empty);
        sigfillset(&all);
        // The dispositions of SIGKILL and SIGSTOP cannot be changed, so they stay out of the set.
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        if (int error = posix_spawnattr_setsigmask(&m_attributes, &empty))
            return error;
        if (int error = posix_spawnattr_setsigdefault(&m_attributes, &all))
            return error;
        // Without these flags the mask and the default set stored above would be ignored.
        if (int error = posix_spawnattr_setflags(&m_attributes,
                                                 POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF))
            return error;
        // File actions run in the order they are added: the pipe must become descriptor 0 before
        // everything from 3 up is closed, or its source would already be gone.
        if (inputFd >= 0)
            if (int error = posix_spawn_file_actions_adddup2(&m_actions, inputFd, 0))
                return error;
        if (int error = posix_spawn_file_actions_addclosefrom_np(&m_actions, 3))
            return error;
        // The folder change happens in the child before the program is executed, so a relative
        // program path is resolved from workingFolder. This process's own folder stays as it is.
        if (!workingFolder.empty())
            if (int error = posix_spawn_file_actions_addchdir_np(&m_actions, workingFolder.c_str()))
                return error;
        return 0;
    }

    const posix_spawnattr_t* attributes() const { return &m_attributes; }
    const posix_spawn_file_actions_t* actions() const { return &m_actions; }

private:
    posix_spawnattr_t m_attributes;
    posix_spawn_file_actions_t m_actions;
};

// Thread body of reapChildInBackground. The pid travels inside the pointer value, so there is
// nothing to allocate or free.
void* reapWhenEnded(void* pid) {
    pid_t child = static_cast<pid_t>(reinterpret_cast<intptr_t>(pid));
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return nullptr;
}

// Common core of the three spawn functions. Returns the pid, or -1 with error set; on success
// error is 0.
pid_t startChild(const std::string& path, const std::vector<std::string>& arguments,
                 const std::string& workingFolder, int inputFd, int& error,
                 bool searchPath = false) {
    CSpawnSetup setup;
    error = setup.prepare(workingFolder, inputFd);
    if (error)
        return -1;
    // The pointers refer to the caller's strings, which must stay unchanged until the spawn call
    // returns. The list ends with a null pointer, as argv requires.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // Both functions return the error number directly instead of setting errno.
    error = (searchPath ? posix_spawnp : posix_spawn)(&pid, path.c_str(), setup.actions(),
                                                      setup.attributes(), argv.data(), environ);
    return error ? -1 : pid;
}

}  // namespace

pid_t spawnProcess(const std::string& path, const std::vector<std::string>& arguments,
                   const std::string& workingFolder, int nice, int& error) {
    // The nice value is set after the start, so the child may briefly run with the inherited one.
    // A refusal is ignored and the start still counts as a success; 0 leaves the inherited value
    // alone.
    const pid_t pid = startChild(path, arguments, workingFolder, -1, error);
    if (pid >= 0 && nice != 0)
        setProcessNice(pid, nice);
    return pid;
}

pid_t spawnFromSearchPath(const std::string& program, const std::vector<std::string>& arguments,
                          int& error) {
    // The background thread takes over the reaping, so the caller must not wait on the returned
    // pid: its exit status may already be gone.
    const pid_t pid = startChild(program, arguments, std::string(), -1, error, true);
    if (pid >= 0)
        reapChildInBackground(pid);
    return pid;
}

pid_t spawnProcessWithInputPipe(const std::string& path, const std::vector<std::string>& arguments,
                                int& inputFd, int& error) {
    inputFd = -1;
    int ends[2];
    // Close-on-exec keeps both ends out of programs started elsewhere in this process; the child's
    // descriptor 0 is a duplicate without that flag.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        error = errno;
        return -1;
    }
    // The reading end is closed here whether or not the start worked. Once no child holds it
    // either, writing fails instead of filling a pipe nobody reads.
    const pid_t pid = startChild(path, arguments, std::string(), ends[0], error);
    ::close(ends[0]);
    if (pid < 0) {
        ::close(ends[1]);
        return -1;
    }
    inputFd = ends[1];
    return pid;
}

void closeChildInput(int inputFd) {
    if (inputFd >= 0)
        ::close(inputFd);
}

bool tryReapChild(pid_t pid, int& exitCode) {
    // Zeroed because waitid succeeds with WNOHANG even when the child still runs; si_pid left at 0
    // is how that case is told apart.
    siginfo_t info{};
    int result;
    do {
        result = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result < 0 || info.si_pid == 0)
        return false;
    // A normal exit with status 3 gives 3; a child killed by SIGKILL (9) gives 137. An exit status
    // of 137 looks the same to the caller.
    exitCode = info.si_code == CLD_EXITED ? (info.si_status & 0xff) : 128 + info.si_status;
    return true;
}

bool waitForChild(pid_t pid, int64_t timeoutMs, int& exitCode) {
    if (tryReapChild(pid, exitCode))
        return true;
    // No limit: block in waitid itself. An error other than an interruption, such as a child
    // already reaped elsewhere, answers false and leaves exitCode untouched.
    if (timeoutMs < 0) {
        siginfo_t info{};
        while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED) < 0) {
            if (errno != EINTR)
                return false;
        }
        exitCode = info.si_code == CLD_EXITED ? (info.si_status & 0xff) : 128 + info.si_status;
        return true;
    }
    // With a time limit, sleep on the process descriptor, which wakes as soon as the child ends.
    int watch = openProcessWatch(pid);
    if (watch >= 0) {
        pollfd entry{watch, POLLIN, 0};
        int ready;
        do {
            // poll takes an int, so a longer limit is cut to INT32_MAX milliseconds, about 24
            // days.
            ready = poll(&entry, 1, static_cast<int>(std::min<int64_t>(timeoutMs, INT32_MAX)));
        } while (ready < 0 && errno == EINTR);
        ::close(watch);
        // The watch only reports the end; the reaping and the exit code come from here, also after
        // a timeout.
        return tryReapChild(pid, exitCode);
    }
    // Without a process watch: ask again every 20 ms.
    for (int64_t waited = 0; waited < timeoutMs; waited += 20) {
        // Whole steps round the limit up: 50 ms takes three sleeps, about 60 ms.
        usleep(20000);
        if (tryReapChild(pid, exitCode))
            return true;
    }
    return tryReapChild(pid, exitCode);
}

// Only positive pids are signalled, since kill reads 0 and negative values as process groups or as
// every process it may reach.
void killChild(pid_t pid) {
    // A child that ended but was not reaped yet keeps its pid: no other
    // process can have taken it.
    if (pid > 0)
        kill(pid, SIGKILL);
}

int openProcessWatch(pid_t pid) {
    // The raw system call fails on a kernel without pidfd_open; the resulting -1 sends
    // waitForChild to its polling loop.
    long fd = syscall(SYS_pidfd_open, pid, 0);
    return fd < 0 ? -1 : static_cast<int>(fd);
}

void reapChildInBackground(pid_t pid) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // Nobody joins this thread, so it must be detached to free its resources when it ends.
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_attr_setstacksize(&attributes, 64 * 1024);
    pthread_t thread;
    int error = pthread_create(&thread, &attributes, &reapWhenEnded,
                               reinterpret_cast<void*>(static_cast<intptr_t>(pid)));
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        // Without a thread the child is reaped only if it has already ended;
        // a zombie is the lesser harm than blocking the caller.
        int ignored;
        tryReapChild(pid, ignored);
    }
}

bool setProcessNice(pid_t pid, int nice) {
    // Linux keeps a nice value per thread: set it on each of the child's.
    std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    // Without a task list, fall back to the thread whose id equals the pid, the main one.
    if (!folder)
        return trySetThreadNice(static_cast<uint32_t>(pid), nice);
    bool allSet = true;
    while (dirent* entry = readdir(folder)) {
        // Skips "." and ".."; thread folders are named by number.
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        uint32_t thread = static_cast<uint32_t>(std::strtoul(entry->d_name, nullptr, 10));
        // A thread that ended since the folder was read gives ESRCH and does not count as a
        // failure.
        if (!trySetThreadNice(thread, nice) && errno != ESRCH)
            allSet = false;
    }
    closedir(folder);
    return allSet;
}

bool getProcessNice(pid_t pid, int& nice) {
    // -1 is also a valid nice value, so only errno, cleared beforehand, tells an error from a
    // result.
    errno = 0;
    int value = getpriority(PRIO_PROCESS, static_cast<id_t>(pid));
    if (errno != 0)
        return false;
    nice = value;
    return true;
}

}  // namespace peru::win32::os
