// peru/win32/os/spawn.h: starting child processes with posix_spawn, never
// through a shell, and following them until they are reaped.
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

#include "peru_export.h"

namespace peru::win32::os {

/// Starts `path` with `arguments` as its argv (the first is the program's
/// name), the parent's environment, and `workingFolder` as its current
/// folder (empty: the parent's). No descriptor above 2 reaches the child,
/// and its signal mask and dispositions are the defaults. `nice` is applied
/// as far as this user may (see `setProcessNice`). Answers the child's pid,
/// or -1 with `error` set to the errno value of the failure.
PERU_EXPORT pid_t spawnProcess(const std::string& path, const std::vector<std::string>& arguments,
                               const std::string& workingFolder, int nice, int& error);

/// Starts `program`, found on PATH when it names no folder (posix_spawnp), with `arguments`
/// as in `spawnProcess` in the parent's folder; the child is reaped in the background.
/// Answers its pid, or -1 with `error` set.
PERU_EXPORT pid_t spawnFromSearchPath(const std::string& program,
                                      const std::vector<std::string>& arguments, int& error);

/// As `spawnProcess` (the parent's folder, no nice value), with the reading
/// end of a new pipe as the child's standard input. Answers the pid and sets
/// `inputFd` to the writing end, which only this process holds (close it
/// with `closeChildInput`: the child then reads end of file); -1 and `error`
/// on failure.
PERU_EXPORT pid_t spawnProcessWithInputPipe(const std::string& path,
                                            const std::vector<std::string>& arguments, int& inputFd,
                                            int& error);
/// Closes the writing end that `spawnProcessWithInputPipe` gave.
PERU_EXPORT void closeChildInput(int inputFd);

/// Reaps the child if it has ended, without waiting. True once the child
/// has ended; `exitCode` then holds its exit status (0 to 255), or 128 plus
/// the signal that killed it.
PERU_EXPORT bool tryReapChild(pid_t pid, int& exitCode);

/// Waits up to `timeoutMs` (negative: no limit) for the child to end and
/// reaps it; true once it has ended, with `exitCode` as `tryReapChild` gives.
PERU_EXPORT bool waitForChild(pid_t pid, int64_t timeoutMs, int& exitCode);

/// Kills the child (SIGKILL) unless it has been reaped.
PERU_EXPORT void killChild(pid_t pid);

/// A descriptor that becomes readable when process `pid` ends (pidfd); -1
/// when the system offers none. The caller closes it.
PERU_EXPORT int openProcessWatch(pid_t pid);

/// Reaps the child on a background thread when it ends, so that a child
/// nobody follows any more leaves no zombie.
PERU_EXPORT void reapChildInBackground(pid_t pid);

/// Sets the nice value of every thread of process `pid`. A value this user
/// may not set becomes the lowest it may set. False when the process is
/// gone or the system refuses.
PERU_EXPORT bool setProcessNice(pid_t pid, int nice);
/// The nice value of process `pid`; false when it cannot be read.
PERU_EXPORT bool getProcessNice(pid_t pid, int& nice);

}  // namespace peru::win32::os
