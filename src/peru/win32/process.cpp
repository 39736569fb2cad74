// peru/win32/process.cpp: exit codes and priorities of a child.
#include "peru/win32/process.h"

#include "peru/exception.h"
#include "peru/win32/os/spawn.h"

namespace peru::win32 {

namespace {

struct SPriorityNice {
    int32_t priority;
    int nice;
};

constexpr SPriorityNice kPriorityNice[] = {
    {kProcessPriorityIdle, 19},  {kProcessPriorityBelowNormal, 10},
    {kProcessPriorityNormal, 0}, {kProcessPriorityAboveNormal, -5},
    {kProcessPriorityHigh, -10}, {kProcessPriorityRealTime, -15},
};

}  // namespace

CProcess::CProcess(pid_t pid) : m_pid(pid) {}

CProcess::~CProcess() {
    std::lock_guard<std::mutex> locked(m_lock);
    if (!checkExitedLocked())
        os::reapChildInBackground(m_pid);
}

bool CProcess::checkExitedLocked() {
    if (!m_exited)
        m_exited = os::tryReapChild(m_pid, m_exitCode);
    return m_exited;
}

bool CProcess::hasExited() {
    std::lock_guard<std::mutex> locked(m_lock);
    return checkExitedLocked();
}

int32_t CProcess::getExitCode() {
    std::lock_guard<std::mutex> locked(m_lock);
    return checkExitedLocked() ? m_exitCode : -1;
}

bool CProcess::setPriority(int32_t priority) {
    std::lock_guard<std::mutex> locked(m_lock);
    // Once reaped the pid may belong to another process.
    if (checkExitedLocked())
        return false;
    return os::setProcessNice(m_pid, niceOfPriority(priority));
}

int32_t CProcess::getPriority() {
    std::lock_guard<std::mutex> locked(m_lock);
    int nice = 0;
    if (checkExitedLocked() || !os::getProcessNice(m_pid, nice))
        throw CError("getProcessPriority failed. Maybe the process isn't running anymore?",
                     "CProcess");
    return priorityOfNice(nice);
}

int32_t CProcess::getHandle() {
    return m_pid;
}

bool CProcess::waitForExit(int64_t timeoutMs) {
    std::lock_guard<std::mutex> locked(m_lock);
    if (!m_exited)
        m_exited = os::waitForChild(m_pid, timeoutMs, m_exitCode);
    return m_exited;
}

void CProcess::terminate() {
    std::lock_guard<std::mutex> locked(m_lock);
    if (checkExitedLocked())
        return;
    os::killChild(m_pid);
    m_exited = os::waitForChild(m_pid, -1, m_exitCode);
}

int CProcess::niceOfPriority(int32_t priority) {
    for (const SPriorityNice& entry : kPriorityNice)
        if (entry.priority == priority)
            return entry.nice;
    return 0;
}

int32_t CProcess::priorityOfNice(int nice) {
    for (const SPriorityNice& entry : kPriorityNice)
        if (entry.nice == nice)
            return entry.priority;
    return kProcessPriorityNormal;
}

}  // namespace peru::win32
