// crashhandler/i_crash_handler.h: the crash report writer's interface, the
// fault record it reads and the function that makes one.
#pragma once

#include <signal.h>

#include "crashhandler_export.h"

namespace crashhandler {

/// What a fatal signal hands over: the kernel's signal record and the
/// interrupted thread's processor context.
struct SFaultRecord {
    const siginfo_t* info = nullptr;
    const ucontext_t* context = nullptr;
};

/// Writes the plain-text report of one fatal fault. Made by
/// `createCrashHandler` before any fault, owned by the caller, who ends it
/// with `destroy`. `handleException` is async-signal-safe and runs on the
/// faulting thread; it throws nothing.
class ICrashHandler {
public:
    virtual ~ICrashHandler() = default;
    /// Deletes the handler.
    virtual void destroy() = 0;
    /// Builds the report, copies it to the debugger output and writes it to
    /// `reportPath` (created 0600, truncated, never through a link). A path
    /// that cannot be opened leaves nothing on disk.
    virtual void handleException(const char* reportPath, const SFaultRecord& fault) = 0;
};

/// A writer whose report begins "<productName> <version>"; null when memory
/// is exhausted.
CRASHHANDLER_EXPORT ICrashHandler* createCrashHandler(const char* productName,
                                                      const char* version);

}  // namespace crashhandler
