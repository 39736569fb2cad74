// peru/win32/process.h: a child process started by the process factory.
#pragma once

#include <mutex>
#include <sys/types.h>

#include "peru/object.h"
#include "peru/win32/i_win32_process.h"

namespace peru::win32 {

/// Follows one child by its pid and reaps it: the exit code is kept once
/// the child has ended. Releasing the last reference while the child runs
/// hands it to a background reaper, so no zombie stays. Made by
/// `CProcessFactory`; any thread may use it (m_lock guards the state).
/// Priorities map to nice values: -20 -> 19, -10 -> 10, 0 -> 0, 10 -> -5,
/// 20 -> -10, 30 -> -15; raising needs privileges and is clamped to what
/// this user may set.
class PERU_EXPORT CProcess : public CObject, public virtual IWin32Process {
public:
    explicit CProcess(pid_t pid);
    ~CProcess() override;

    bool hasExited() override;
    int32_t getExitCode() override;
    bool setPriority(int32_t priority) override;
    /// Raises `CError` "getProcessPriority failed. Maybe the process isn't
    /// running anymore?" (type "CProcess") once the child has ended.
    int32_t getPriority() override;
    int32_t getHandle() override;
    bool waitForExit(int64_t timeoutMs) override;
    void terminate() override;

    /// The nice value of a priority value; other values give 0.
    static int niceOfPriority(int32_t priority);
    /// The priority value of a nice value of the table; any other gives 0.
    static int32_t priorityOfNice(int nice);

private:
    /// Reaps the child when it has ended; call with m_lock held.
    bool checkExitedLocked();

    const pid_t m_pid;
    std::mutex m_lock;
    bool m_exited = false;  // guarded by m_lock
    int m_exitCode = -1;    // guarded by m_lock
};

}  // namespace peru::win32
