// quorvane/dvd/child_process.cpp: posix_spawnp with an argument vector; the child's stdin
// reads the given file or /dev/null, its standard output goes to the given file or is
// dropped, its error output comes through a pipe.
#include "platform/moviedisc/core/dvd/child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/moviedisc/core/dvd/dvd_error.h"

extern char** environ;

namespace quorvane::dvd {

namespace {

constexpr size_t kKeptErrorBytes = 64 * 1024;

/// Frees the spawn attributes whatever happens between making and using them.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::string& workingFolder, const std::string& inputFile,
                           const std::string& outputFile) {
    const std::string program = arguments.empty() ? std::string() : arguments[0];
    int pipeEnds[2];
    if (program.empty() || pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw DvdError("cannot start " + program + ": " + std::strerror(errno), program);
    m_errorPipe = pipeEnds[0];
    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, 0,
                                     inputFile.empty() ? "/dev/null" : inputFile.c_str(),
                                     O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup.actions, 1,
                                     outputFile.empty() ? "/dev/null" : outputFile.c_str(),
                                     outputFile.empty() ? O_WRONLY : O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&setup.actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
    posix_spawn_file_actions_addchdir_np(&setup.actions, workingFolder.c_str());
    // The child starts with default signal handling and an empty mask, whatever ours are.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    posix_spawnattr_setsigdefault(&setup.attributes, &all);
    // A group of its own, so that ending it also ends whatever it started.
    posix_spawnattr_setpgroup(&setup.attributes, 0);
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                    POSIX_SPAWN_SETPGROUP);
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int error = posix_spawnp(&m_pid, program.c_str(), &setup.actions, &setup.attributes,
                                   argv.data(), environ);
    close(pipeEnds[1]);
    if (error != 0) {
        m_pid = -1;
        close(m_errorPipe);
        m_errorPipe = -1;
        if (error == ENOENT)
            throw DvdError(program + " is not installed (not found in PATH)", program);
        throw DvdError("cannot start " + program + ": " + std::strerror(error), program);
    }
}

ChildProcess::~ChildProcess() {
    kill();
    if (m_errorPipe >= 0)
        close(m_errorPipe);
}

void ChildProcess::readOutput(int timeoutMs) {
    if (m_errorPipe < 0)
        return;
    pollfd p{m_errorPipe, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0)
        return;
    char buffer[8192];
    for (;;) {
        const ssize_t n = read(m_errorPipe, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            close(m_errorPipe);  // the child closed its end: it has ended or soon will
            m_errorPipe = -1;
            return;
        }
        m_errors.append(buffer, size_t(n));
        if (m_errors.size() > kKeptErrorBytes)
            m_errors.erase(0, m_errors.size() - kKeptErrorBytes);
        if (size_t(n) < sizeof buffer)
            return;
    }
}

bool ChildProcess::reap(bool block) {
    if (m_pid < 0)
        return true;
    int status = 0;
    pid_t done;
    do
        done = waitpid(m_pid, &status, block ? 0 : WNOHANG);
    while (done < 0 && errno == EINTR);
    if (done == 0)
        return false;
    m_exitCode = done < 0              ? 255
                 : WIFEXITED(status)   ? WEXITSTATUS(status)
                 : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                       : 255;
    m_pid = -1;
    return true;
}

bool ChildProcess::wait(int timeoutMs) {
    if (m_pid < 0)
        return true;
    if (m_errorPipe >= 0) {
        readOutput(timeoutMs);
        return reap(false);
    }
    // A child that closed its error output is followed by polling.
    if (reap(false))
        return true;
    usleep(useconds_t(timeoutMs) * 1000);
    return reap(false);
}

void ChildProcess::kill() {
    if (m_pid < 0)
        return;
    ::kill(-m_pid, SIGKILL);
    reap(true);
}

}  // namespace quorvane::dvd
