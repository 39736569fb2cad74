// peru/win32/i_win32_process.h: the platform's view of a child process.
#pragma once

#include <cstdint>

#include "peru/i_process.h"

namespace peru::win32 {

class PERU_EXPORT IWin32Process : public virtual IProcess {
public:
    /// The child's process id (valid while the object lives; the child is
    /// reaped by the object, so the caller must not wait for it).
    virtual int32_t getHandle() = 0;
    /// Waits up to `timeoutMs` (negative: no limit) for the child to end and
    /// reaps it; true once it has ended.
    virtual bool waitForExit(int64_t timeoutMs) = 0;
    /// Ends the child at once (it cannot refuse) and reaps it.
    virtual void terminate() = 0;
};

}  // namespace peru::win32
