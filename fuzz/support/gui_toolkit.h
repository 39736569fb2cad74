// fuzz/support/gui_toolkit.h: starts the toolkit once for targets whose
// readers draw or load pictures (they run under Xvfb), with logging off so
// that damaged input opens no message boxes, and a failed toolkit assertion
// ending the run as a crash (its dialog would hang it).
#pragma once

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

namespace lumi_fuzz {

class CFuzzApp : public wxApp {
public:
    void OnAssertFailure(const wxChar* file, int line, const wxChar* function,
                         const wxChar* condition, const wxChar* message) override {
        std::fprintf(stderr, "wx assertion failed: %s:%d in %s: %s (%s)\n",
                     wxString(file).utf8_str().data(), line, wxString(function).utf8_str().data(),
                     wxString(condition).utf8_str().data(), wxString(message).utf8_str().data());
        std::abort();
    }
};

/// The application with every image handler, made on the first call; false
/// when there is no display.
inline bool startGuiToolkit() {
    static bool started = [] {
        static int argc = 1;
        static char name[] = "lumi_fuzz";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new CFuzzApp);
        if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
            return false;
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxLog::EnableLogging(false);
        wxInitAllImageHandlers();
        // Cleaned before the leak check, which runs after the handlers
        // registered here: the toolkit's modules and handlers live in static
        // lists that the process's own clean-up may empty first.
        std::atexit([] { wxEntryCleanup(); });
        return true;
    }();
    return started;
}

}  // namespace lumi_fuzz
