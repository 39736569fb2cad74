// med/recording_log_manager.h: an editor log manager that keeps its entries
// as "component:text" lines ("error " and "line " before the other kinds).
#pragma once

#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "peru/object.h"
#include "peru/wxutil/i_log_manager.h"

namespace med_test {

// Turns each text log call into one UTF-8 string appended to the public `entries`, so a test can
// compare messages of all three kinds in the order they came. Files passed to `logFile` leave no
// entry, and the reported log path is simply what the test stored in `logFilePath`.
class CRecordingLogManager : public peru::CObject, public virtual wxutil::ILogManager {
public:
    void log(const wxString& component, const wxString& text) override {
        entries.push_back(utf8(component) + ":" + utf8(text));
    }
    void logError(const wxString& component, const wxString& text) override {
        entries.push_back("error " + utf8(component) + ":" + utf8(text));
    }
    void logLine(const wxString& component, const wxString& text) override {
        entries.push_back("line " + utf8(component) + ":" + utf8(text));
    }
    void logFile(const wxString&, const wxFileName&) override {}
    wxString getLogFilePath() const override { return logFilePath; }

    std::vector<std::string> entries;
    wxString logFilePath;

private:
    // Converts explicitly to UTF-8, so the entries do not depend on the current locale.
    static std::string utf8(const wxString& text) { return std::string(text.utf8_str().data()); }
};

}  // namespace med_test
