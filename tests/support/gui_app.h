// Starts one wxWidgets application for the test program, logging to stderr
// and failing the running test at a failed toolkit assertion (the defaults
// open message boxes that hang a headless run).
#pragma once

#include <cstdio>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace lumi_test {

/// Failed toolkit assertions so far in this program; tests that must raise none compare it.
inline int& failedAssertions() {
    static int count = 0;
    return count;
}

class CTestApp : public wxApp {
public:
    bool OnInit() override {
        delete wxLog::SetActiveTarget(new wxLogStderr);
        return true;
    }

    void OnAssertFailure(const wxChar* file, int line, const wxChar* function,
                         const wxChar* condition, const wxChar* message) override {
        std::fprintf(stderr, "wx assertion failed: %s:%d in %s: %s (%s)\n",
                     wxString(file).utf8_str().data(), line, wxString(function).utf8_str().data(),
                     wxString(condition).utf8_str().data(), wxString(message).utf8_str().data());
        ++failedAssertions();
        ADD_FAILURE() << "failed toolkit assertion: " << wxString(condition).utf8_str().data();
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
    // Messages of the toolkit's start (a display it cannot open) go to stderr too: the
    // default target would show them in a modal box, which no one answers.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

/// A fixture whose suite starts the application first.
class CGuiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(startTestApp()); }
};

}  // namespace lumi_test
