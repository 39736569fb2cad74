// peru/win32/service.h: starting, stopping and querying one service by name.
#pragma once

#include <memory>

#include "peru/object.h"
#include "peru/string.h"
#include "peru/win32/i_win32_service.h"
#include "peru/win32/service_backend.h"

namespace peru::win32 {

/// Holds only its name and last error between calls; not for concurrent use.
/// Waits block the caller: up to 30 s for each settled state and up to 30 s
/// for all dependants together.
class PERU_EXPORT CService : public CObject, public virtual IWin32Service {
public:
    /// Uses the platform's service manager.
    explicit CService(const String& name);
    CService(const String& name, std::shared_ptr<IServiceBackend> backend);

    bool Start() override;
    bool Stop() override;
    uint32_t getState(bool wait, uint32_t timeoutMs) override;
    int isRunning() override;
    int isStopped() override;
    uint32_t getLastError() override;

private:
    bool openForControl();
    /// The state, or with `wait` the first settled one within the time-out.
    uint32_t readState(bool wait, uint32_t timeoutMs);
    bool stopDependants();
    void trace(const char* format, uint32_t number = 0);

    String m_name;
    uint32_t m_lastError = 0;
    std::shared_ptr<IServiceBackend> m_backend;
};

}  // namespace peru::win32
