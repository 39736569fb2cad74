// quorvane/dvd/child_process.h: a helper program run by the engine (dvdauthor, spumux):
// started with an argument vector and no shell, in a working folder of ours, its standard
// input and output from and to files of ours or closed, its error output kept.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace quorvane::dvd {

/// Owned by the thread that started it. The destructor ends a child still running (SIGKILL, with
/// its process group) and waits for it, so no child outlives its object.
class ChildProcess {
public:
    /// Starts `arguments[0]`, searched in PATH; throws DvdError (subject the program's
    /// name) when it cannot be started, naming a program that is not installed.
    /// `inputFile` becomes its standard input and `outputFile` (made or emptied) its standard
    /// output; empty names mean none.
    ChildProcess(const std::vector<std::string>& arguments, const std::string& workingFolder,
                 const std::string& inputFile = {}, const std::string& outputFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Reads what the child wrote and waits up to `timeoutMs` for it to end; true once it
    /// has ended and been reaped.
    bool wait(int timeoutMs);
    /// Ends the child and whatever it started in its process group (SIGKILL), and waits
    /// for the child.
    void kill();
    /// The exit status (0 to 255, or 128 plus the signal that ended it); valid once ended.
    int exitCode() const { return m_exitCode; }
    /// The last 64 KiB of the child's error output.
    const std::string& errorOutput() const { return m_errors; }

private:
    void readOutput(int timeoutMs);
    bool reap(bool block);

    pid_t m_pid = -1;
    int m_errorPipe = -1;
    int m_exitCode = -1;
    std::string m_errors;
};

}  // namespace quorvane::dvd
