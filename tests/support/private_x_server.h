// support/private_x_server.h: an Xvfb server of a known screen size for one
// test, on a display number the server picks itself (no race with other
// servers started in parallel), stopped afterwards. It does not reset when
// its last client leaves, so that a test can connect again at once.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace lumi_test {

class CPrivateXServer {
public:
    /// `screen` as Xvfb takes it, e.g. "1024x768x24".
    explicit CPrivateXServer(const std::string& screen) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The read end may itself be fd 3: it is closed before the write end
        // takes that number.
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
        std::vector<std::string> arguments = {"Xvfb", "-displayfd", "3",   "-screen", "0",
                                              screen, "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        // The server writes its display number and a line feed once it is ready.
        std::string number;
        char c;
        while (m_pid > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeEnds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~CPrivateXServer() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
    }
    CPrivateXServer(const CPrivateXServer&) = delete;
    CPrivateXServer& operator=(const CPrivateXServer&) = delete;

    /// ":<n>", empty when the server did not start.
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

}  // namespace lumi_test
