// crashhandler/crash_signals.h: the fatal-signal handlers that hand a fault
// to the crash report writer and then let the process die of it.
#pragma once

#include "crashhandler/i_crash_handler.h"
#include "crashhandler_export.h"

namespace crashhandler {

/// Installs handlers for SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP and SIGABRT
/// on an alternate stack (so a stack overflow is reported too). On the first
/// fault `handler` writes its report to `reportPath`; then the default action
/// is restored and the signal raised again. Keeps `handler` (owned by the
/// caller, alive until the process ends) and a copy of the path. Main thread,
/// once, at start-up; other threads report too, except for their own stack
/// overflows, which need a stack of their own.
CRASHHANDLER_EXPORT void installCrashSignalHandlers(ICrashHandler* handler,
                                                    const char* reportPath);

}  // namespace crashhandler
