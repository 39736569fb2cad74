// peru/wxutil/log_manager.h: the editor's log manager: puts every message of
// the process into one log file and starts that file with a description of
// the machine.
#pragma once

#include <wx/string.h>

#include "peru/i_log_manager.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/text_file_log.h"
#include "peru/wxutil/i_log_manager.h"
#include "peru_wxutil_export.h"

namespace wxutil {

/// The name of the editor's log file in its folder.
inline constexpr const char* kEditorLogFileName = "med.log";

/// What the program says about its own version ("executable.*" lines). On
/// this platform a program file carries no version resource, so the program
/// hands its built-in record to the log manager.
struct SExecutableVersion {
    wxString productName;
    wxString productVersion;
    /// The four parts of the file version.
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;
};

/// Made once at start-up on the main thread (`peru::P`), after
/// `moveLogFileAside`. The constructor opens the log file anew (raising
/// `peru::CFileNotFoundError` when it cannot), registers it with the global
/// log manager for all components and writes the blocks "Main executable
/// info", "Display info", "System info" and "Processor info" under
/// `component`; `logProcessList` adds the "Process list" block. Errors of
/// the system object while a block is written pass to the caller; the lines
/// written before stay in the file. Any thread may log afterwards.
class PERU_WXUTIL_EXPORT CLogManager : public peru::CObject, public virtual ILogManager {
public:
    CLogManager(const wxString& logFilePath, const wxString& component,
                const SExecutableVersion& version = SExecutableVersion());
    ~CLogManager() override;

    void log(const wxString& component, const wxString& text) override;
    void logError(const wxString& component, const wxString& text) override;
    void logLine(const wxString& component, const wxString& text) override;
    void logFile(const wxString& title, const wxFileName& file) override;
    wxString getLogFilePath() const override;

    /// Writes the running processes as a tree: each top-level process, then
    /// its children indented by two more blanks ("%08d %s%s").
    void logProcessList();

private:
    /// One line of the blocks, under the manager's component.
    void writeLine(const peru::String& text);
    void writeTitle(const char* title);
    void writeExecutableInfo(const SExecutableVersion& version);
    void writeDisplayInfo();
    void writeSystemInfo();
    void writeProcessorInfo();

    wxString m_logFilePath;
    wxString m_component;
    peru::P<peru::ILogManager> m_logManager;
    peru::P<peru::CTextFileLog> m_fileLog;
};

/// The name a log file's previous run is kept under: ".1" inserted before
/// the extension ("med.log" -> "med.1.log"; a name without one gets ".1"
/// appended).
PERU_WXUTIL_EXPORT wxString previousLogFilePath(const wxString& logFilePath);

/// Renames an existing log file to `previousLogFilePath`, replacing an older
/// one there. False when the file exists but could not be moved.
PERU_WXUTIL_EXPORT bool moveLogFileAside(const wxString& logFilePath);

}  // namespace wxutil
