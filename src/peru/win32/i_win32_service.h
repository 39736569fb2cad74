// peru/win32/i_win32_service.h: control of one system service.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru::win32 {

/// Service states.
constexpr uint32_t kServiceStopped = 1;
constexpr uint32_t kServiceStartPending = 2;
constexpr uint32_t kServiceStopPending = 3;
constexpr uint32_t kServiceRunning = 4;
constexpr uint32_t kServiceContinuePending = 5;
constexpr uint32_t kServicePausePending = 6;
constexpr uint32_t kServicePaused = 7;

/// No operation raises: failures answer false or 0 and record an error code.
class PERU_EXPORT IWin32Service : public virtual IBase {
public:
    /// True when the service runs afterwards.
    virtual bool Start() = 0;
    /// True when the service is stopped afterwards; running dependants are
    /// stopped first.
    virtual bool Stop() = 0;
    /// The current state; with `wait`, the first settled state (stopped,
    /// running, paused) within `timeoutMs` (at least 1000). 0 on failure.
    virtual uint32_t getState(bool wait, uint32_t timeoutMs) = 0;
    /// 0 when the state cannot be read, 1 unless stopped, 2 when stopped.
    virtual int isRunning() = 0;
    /// 0 when the state cannot be read, 1 when stopped, 2 otherwise.
    virtual int isStopped() = 0;
    virtual uint32_t getLastError() = 0;
};

}  // namespace peru::win32
