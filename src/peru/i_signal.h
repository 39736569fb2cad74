// peru/i_signal.h: a manual-reset signal that threads wait on.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/p.h"

namespace peru {

/// Stays set until `reset`. Any thread may set, reset and wait.
class PERU_EXPORT ISignal : public virtual IBase {
public:
    virtual void set() = 0;
    virtual void reset() = 0;
    /// Waits up to `timeoutMs` milliseconds; true when the signal is set.
    /// A time-out of 0 only tests.
    virtual bool wait(int64_t timeoutMs) = 0;
};

class PERU_EXPORT ISignalFactory : public virtual IBase {
public:
    virtual P<ISignal> create() = 0;
};

}  // namespace peru
