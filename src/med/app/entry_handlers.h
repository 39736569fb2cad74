// med/app/entry_handlers.h: the entry point's guarded region: one handler
// per error family of the editor's modules, each writing the error into the
// editor log, and the crash report's mark for the next start.
#pragma once

#include <functional>

#include <wx/string.h>

#include "med/production/status/error_entries.h"
#include "med_app_export.h"

namespace med {

/// How the guarded region ended.
struct SEntryEnd {
    /// What the body answered; 0 after a caught exception.
    int result = 0;
    /// A caught exception that the next start should offer to report.
    bool abnormal = false;
};

/// Runs `body`; an exception is written to `log` by `writeCurrentError`
/// (the editor's codes 0 and 12 count as a normal end).
MED_APP_EXPORT SEntryEnd runGuarded(const std::function<int()>& body, const TEntryLog& log);

/// At the end of a run: an abnormal end appends one line feed to the crash
/// report (made 0600 when missing; nothing when it cannot be opened), a
/// normal end deletes it.
MED_APP_EXPORT void markCrashReport(const wxString& crashReportPath, bool abnormal);

}  // namespace med
