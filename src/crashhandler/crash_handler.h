// crashhandler/crash_handler.h: the crash report writer for x86-64 Linux.
// The signal handlers that call it live in crash_signals.h.
#pragma once

#include <cstdint>
#include <memory>

#include "crashhandler/i_crash_handler.h"
#include "crashhandler/module_map.h"
#include "crashhandler/report_text.h"
#include "crashhandler/stack_dump.h"

namespace crashhandler {

struct SExceptionRecord;

/// Writes the report: heading, exception description, parameters, flags,
/// register groups, modules and stack dump. Everything a report needs is
/// allocated by the constructor, so `handleException` neither allocates nor
/// locks. Not reference counted: made by `createCrashHandler`, ended by
/// `destroy`. Used by one faulting thread at a time.
class CRASHHANDLER_EXPORT CCrashHandler : public ICrashHandler {
public:
    CCrashHandler(const char* productName, const char* version);

    void destroy() override;
    void handleException(const char* reportPath, const SFaultRecord& fault) override;

    /// The text of the last report built (with "\r\n" line ends).
    const CReportText& reportForTesting() const { return m_report; }
    /// Builds the report for a made-up record, as `handleException` would.
    void buildReportForTesting(const SExceptionRecord& record, const ucontext_t* context) {
        buildReport(record, context);
    }

private:
    void buildReport(const SExceptionRecord& record, const ucontext_t* context);
    void appendRegisters(const ucontext_t& context);
    void appendModuleList();

    char m_productName[64] = {};
    char m_version[32] = {};
    // Copies the report to stderr as the debugger output does, decided up
    // front since the environment is not read inside a signal handler.
    bool m_traceToStderr;
    CReportText m_report;
    std::unique_ptr<CModuleMap> m_modules;
    CMemoryProbe m_memory;
};

}  // namespace crashhandler
