// peru/win32/service_backend.h: the service manager that `CService` talks
// to, and the one of this platform.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "peru/string.h"
#include "peru_export.h"

namespace peru::win32 {

/// Error codes the service object records.
constexpr uint32_t kErrorInvalidHandle = 6;
constexpr uint32_t kErrorCallNotImplemented = 120;
constexpr uint32_t kErrorServiceRequestTimeout = 1053;
constexpr uint32_t kErrorServiceAlreadyRunning = 1056;

struct SServiceStatus {
    uint32_t state = 0;
    /// Expected milliseconds until the pending state changes.
    uint32_t waitHint = 0;
};

/// Every operation answers 0 or an error code.
class PERU_EXPORT IServiceBackend {
public:
    virtual ~IServiceBackend() = default;
    /// Connects to the manager; `control` asks for the rights to start and
    /// stop services.
    virtual uint32_t connect(bool control) = 0;
    virtual uint32_t openService(const String& name, bool control) = 0;
    virtual uint32_t queryStatus(const String& name, SServiceStatus& status) = 0;
    virtual uint32_t startService(const String& name) = 0;
    virtual uint32_t stopService(const String& name) = 0;
    /// The running services that depend on `name`.
    virtual uint32_t listActiveDependants(const String& name, std::vector<String>& names) = 0;
    virtual void sleep(uint32_t milliseconds) = 0;
    /// A millisecond clock.
    virtual uint64_t ticks() = 0;
    /// One diagnostic line.
    virtual void debugOutput(const std::string& line) = 0;
};

/// This platform has no service manager the program may control: connecting
/// answers `kErrorCallNotImplemented`. Diagnostics go to stderr when
/// PERU_TRACE is set.
PERU_EXPORT std::shared_ptr<IServiceBackend> createPlatformServiceBackend();

}  // namespace peru::win32
