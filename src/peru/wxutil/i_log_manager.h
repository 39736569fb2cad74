// peru/wxutil/i_log_manager.h: the logging interface with wxWidgets strings
// that the editor's code uses.
#pragma once

#include <wx/string.h>

#include "peru/i_base.h"
#include "peru_wxutil_export.h"

class wxFileName;

namespace wxutil {

/// Any thread may log; the messages go to the base library's log manager.
class PERU_WXUTIL_EXPORT ILogManager : public virtual peru::IBase {
public:
    /// An information message.
    virtual void log(const wxString& component, const wxString& text) = 0;
    /// An error message.
    virtual void logError(const wxString& component, const wxString& text) = 0;
    /// The same as `log`.
    virtual void logLine(const wxString& component, const wxString& text) = 0;
    /// Logs the file's name under "<title> file", then its whole content
    /// under `title`; an unreadable file logs what could be read.
    virtual void logFile(const wxString& title, const wxFileName& file) = 0;
    virtual wxString getLogFilePath() const = 0;
};

}  // namespace wxutil
