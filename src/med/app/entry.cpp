// med/app/entry.cpp: the entry body: guard, toolkit, guarded region, end.
#include "med/app/entry.h"

#include <cstdio>
#include <string>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "crashhandler/crash_signals.h"
#include "crashhandler/i_crash_handler.h"
#include "med/app/app_hook_registration.h"
#include "med/app/entry_handlers.h"
#include "med/app/project_argument.h"
#include "med/app/single_instance_guard.h"
#include "med/app/start_wx_app.h"
#include "med/app/wx_app.h"
#include "med/shell/app_folders.h"
#include "med/shell/movie_editor_app.h"
#include "peru/global_obj_factory.h"
#include "peru/gui/win32/window_system.h"
#include "peru/win32/debug_output.h"
#include "peru/wxutil/toolkit_assertions.h"

namespace med {

namespace {

constexpr const char* kProductName = "Tolmerra Lumivista 3";
constexpr const char* kProductVersion = "3.0.6";
constexpr int kNoDisplayExit = 1;

/// The text for a toolkit that could not start: DISPLAY unset, or named
/// but not answering.
std::string noDisplayText() {
    wxString display;
    if (!wxGetEnv("DISPLAY", &display) || display.empty())
        return kNoDisplayText;
    return "lumivista: no graphical display found (cannot open display " +
           std::string(display.utf8_str().data()) + ")";
}

/// Starts GTK with the program path only: the toolkit never parses the
/// editor's arguments.
bool startToolkit(char* programPath) {
    wxApp::SetInstance(new CWxApp);
    wxTheApp->SetAppName(kProductName);
    wxTheApp->SetVendorName("Tolmerra");
    static int argc = 1;
    static char* argv[] = {programPath, nullptr};
    {
        // The caller says in one line why the toolkit did not start.
        wxLogNull quiet;
        if (!wxEntryStart(argc, argv))
            return false;
    }
    if (wxGetEnv("LUMI_WX_LOG_TO_STDERR", nullptr))
        delete wxLog::SetActiveTarget(new wxLogStderr);
    wxInitAllImageHandlers();
    wxTheApp->OnInit();
    return true;
}

/// The crash report's path when the application object could not be made:
/// the same name in the same private folder.
wxString fallbackCrashReportPath() {
    try {
        SAppFolderRoots roots = CAppFolders::systemRoots();
        return roots.privateTemp + "/tlm_tmp/med_crashlog.log";
    } catch (...) {
        return wxString();
    }
}

void printToStandardError(const wxString& text) {
    std::fprintf(stderr, "lumivista: %s\n", text.utf8_str().data());
}

/// The handlers write into the editor log once it exists, before that to
/// stderr.
TEntryLog entryLog(const peru::P<CMovieEditorApp>& app) {
    return [&app](bool isError, const wxString& text) {
        if (app && app->getLogManager()) {
            if (isError)
                app->logError(text);
            else
                app->logInfo(text);
            return;
        }
        printToStandardError(text);
    };
}

TEntryLog standardErrorLog() {
    return [](bool, const wxString& text) { printToStandardError(text); };
}

/// A failed toolkit assertion is a line of the editor log: the toolkit's own
/// dialog would stop the person at it.
void logToolkitAssertions(const TEntryLog& log) {
    wxutil::installToolkitAssertionSink([log](const wxString& line) { log(true, line); });
}

void releaseGlobalObjects() {
    if (const peru::P<peru::CGlobalObjFactory>& registry =
            peru::CGlobalObjFactory::getInstance().factory)
        registry->releaseAll();
}

}  // namespace

int main(int argc, char** argv) {
    if (singleInstanceGuard())
        return 0;
    const wxArrayString arguments = argumentsOf(argc, argv);
    logToolkitAssertions(standardErrorLog());
    if (!startToolkit(argv[0])) {
        std::fprintf(stderr, "%s\n", noDisplayText().c_str());
        return kNoDisplayExit;
    }
    registerAppHooks();

    peru::P<CMovieEditorApp> app;
    logToolkitAssertions(entryLog(app));
    wxString crashReportPath;
    const SEntryEnd end = runGuarded(
        [&] {
            peru::win32::outputDebugText(peru::String("initializing global app object\n"));
            // The toolkit's window system with every core window factory, before
            // any window asks for one.
            peru::gui::win32::registerWindowSystemCreator();
            app = getMovieEditorApp();
            crashReportPath = app->getCrashLogPath().GetFullPath();
            // The writer lives as long as the process; it keeps a copy of the path.
            crashhandler::installCrashSignalHandlers(
                crashhandler::createCrashHandler(kProductName, kProductVersion),
                crashReportPath.utf8_str().data());
            peru::win32::outputDebugText(peru::String("starting application\n"));
            return StartWxApp(*app, findProjectArgument(arguments));
        },
        entryLog(app));
    app = nullptr;
    // The editor log's sink holds `app` by reference; the toolkit's clean-up may still assert.
    logToolkitAssertions(standardErrorLog());

    if (crashReportPath.empty())
        crashReportPath = fallbackCrashReportPath();
    if (!crashReportPath.empty())
        markCrashReport(crashReportPath, end.abnormal);
    wxEntryCleanup();
    releaseGlobalObjects();
    return end.result;
}

}  // namespace med
