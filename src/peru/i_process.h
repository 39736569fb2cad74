// peru/i_process.h: a child process started through a process factory.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

/// Priority values of child processes, shared by the factories and
/// `IProcess`: -20 idle, -10 below normal, 0 normal, 10 above normal, 20
/// high, 30 real time. Other values mean normal.
enum EProcessPriority : int32_t {
    kProcessPriorityIdle = -20,
    kProcessPriorityBelowNormal = -10,
    kProcessPriorityNormal = 0,
    kProcessPriorityAboveNormal = 10,
    kProcessPriorityHigh = 20,
    kProcessPriorityRealTime = 30,
};

/// A started child. Releasing the last reference leaves the child running.
/// Any thread may use it.
class PERU_EXPORT IProcess : public virtual IBase {
public:
    /// True once the child has ended; never waits.
    virtual bool hasExited() = 0;
    /// -1 while the child runs, else its exit code.
    virtual int32_t getExitCode() = 0;
    /// False when the priority could not be set (the child has ended).
    virtual bool setPriority(int32_t priority) = 0;
    /// The child's priority value.
    virtual int32_t getPriority() = 0;
};

}  // namespace peru
