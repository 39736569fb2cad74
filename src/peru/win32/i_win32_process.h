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
};

}  // namespace peru::win32
