// support/child_process.h: an outside program (xclip, ...) run as a child
// process while the test goes on, for example to pump the main loop that
// answers it; its standard output goes to a file, its input comes from one.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace lumi_test {

/// Started by the constructor (searched on PATH, no shell); killed by its id
/// and reaped by the destructor when still running.
class CChildProcess {
public:
    /// Empty file names leave the test's own streams.
    CChildProcess(const std::vector<std::string>& arguments, const std::string& inputFile = {},
                  const std::string& outputFile = {}) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!inputFile.empty())
            posix_spawn_file_actions_addopen(&actions, 0, inputFile.c_str(), O_RDONLY, 0);
        if (!outputFile.empty())
            posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~CChildProcess() {
        if (m_pid > 0 && !hasEnded()) {
            kill(m_pid, SIGTERM);
            // A stopped child takes the signal only once it runs again.
            kill(m_pid, SIGCONT);
            waitpid(m_pid, nullptr, 0);
        }
    }
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    bool isStarted() const { return m_pid > 0; }
    /// Sends the running child `signal` (SIGSTOP: it answers nothing until SIGCONT).
    void signal(int signal) {
        if (m_pid > 0 && !m_ended)
            kill(m_pid, signal);
    }
    /// Reaps the child once it has ended; never waits.
    bool hasEnded() {
        if (m_pid <= 0 || m_ended)
            return true;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_ended = true;
            m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return m_ended;
    }
    /// -1 while running or after a signal.
    int exitCode() const { return m_exitCode; }

private:
    pid_t m_pid = -1;
    bool m_ended = false;
    int m_exitCode = -1;
};

}  // namespace lumi_test
