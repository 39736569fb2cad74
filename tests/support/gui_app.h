// Starts one wxWidgets application for the test program, logging to stderr
// (the default log target would open message boxes).
#pragma once

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace lumi_test {

class CTestApp : public wxApp {
public:
    bool OnInit() override {
        delete wxLog::SetActiveTarget(new wxLogStderr);
        return true;
    }
};

/// The application, made on the first call (the main thread).
inline bool startTestApp() {
    if (wxTheApp)
        return true;
    static int argc = 1;
    static char name[] = "lumi_gui_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new CTestApp);
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

}  // namespace lumi_test
