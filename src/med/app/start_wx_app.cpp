// med/app/start_wx_app.cpp: the start-up steps in order, the event loop and
// the shut-down steps in order. Each step leaves its trace line on the
// debugger output.
#include "med/app/start_wx_app.h"

#include <cstdlib>
#include <exception>

#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "common/dialog/wx/splash_frame.h"
#include "med/app/inet_listener_bridge.h"
#include "med/app/main_window_width.h"
#include "med/app/window_mapping.h"
#include "med/app/wx_app.h"
#include "med/core/global_accessors.h"
#include "med/core/localize.h"
#include "med/frame/slideshow_editor_frame.h"
#include "med/frame/slideshow_movie_editor_frame_tlm_inet_listener_bridge.h"
#include "med/inet/tlm_inet_manager.h"
#include "med/media/kvr_video_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "med/widgets/window_geometry.h"
#include "peru/i_system.h"
#include "peru/media/i_system.h"
#include "peru/pathes.h"
#include "peru/system.h"
#include "peru/win32/debug_output.h"
#include "peru/wxutil/log_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

/// How long the start waits for the window manager to show the main window.
constexpr long kMainWindowMapWaitMs = 3000;

void trace(const char* line) { peru::win32::outputDebugText(peru::String(line)); }

wxString environmentText(const char* name) {
    wxString value;
    return wxGetEnv(name, &value) ? value : wxString();
}

/// The splash's showing time: LUMI_SPLASH_MS when it is a number.
int64_t splashMilliseconds() {
    long ms = 0;
    if (environmentText("LUMI_SPLASH_MS").ToLong(&ms) && ms >= 0)
        return ms;
    return common::dialog::wx::CSplashFrame::kShowMs;
}

bool fileExists(const wxFileName& file) {
    peru::P<peru::IURI> uri = peru::pathToURI(wxutil::fromWxString(file.GetFullPath()));
    return peru::getSystem()->exists(uri.get());
}

/// Moves the last run's log aside and opens the new one.
void openEditorLog(CMovieEditorApp& app) {
    trace("initializing logmanager\n");
    const wxString logPath = app.getTempFilePath(wxutil::kEditorLogFileName).GetFullPath();
    wxutil::moveLogFileAside(logPath);
    peru::P<wxutil::ILogManager> log =
        createLogManager(logPath, kLogVersionText, wxutil::kEditorLogFileName);
    app.setLogManager(log.get());
}

bool hasAudioOutput() {
    return getMediaSystem()->getDefaultOutputDevice() != nullptr;
}

void showSplash(common::dialog::wx::CSplashFrame*& splash, wxBitmap* picture) {
    trace("create splash\n");
    splash = new common::dialog::wx::CSplashFrame(picture, nullptr);
    splash->show(false, 0, splashMilliseconds());
}

void startInternetServices(CMovieEditorApp& app, CSlideshowEditorFrame& frame,
                           peru::P<CSlideshowMovieEditorFrameTlmInetListenerBridge>& bridge) {
    trace("initializing tlminetmanager\n");
    try {
        app.setInetManager(createInetManager(app, &frame));
    } catch (const std::exception& error) {
        // The editor runs on without the library's menus, news and reports.
        app.logError(wxString("The internet services are not available: ") +
                     wxString::FromUTF8(error.what()));
        return;
    }
    bridge = peru::newObject<CSlideshowMovieEditorFrameTlmInetListenerBridge>(&frame);
    app.getInetManager()->setListener(bridge.get());
}

/// The problem-report question after a run that went wrong.
void offerProblemReport(CMovieEditorApp& app, const wxString& applicationError) {
    if (!fileExists(app.getCrashLogPath()) && applicationError.empty())
        return;
    if (auto* log = dynamic_cast<wxutil::CLogManager*>(app.getLogManager().get()))
        log->logProcessList();
    wxString text;
    if (applicationError.empty())
        text = localizeToWx("med.erroroccured",
                            "An error occured. Do you want to send an error report to Tolmerra?");
    else
        text = applicationError + "\n\n" +
               localizeToWx("med.contactsupport", "Do you want to contact the Tolmerra support?");
    const wxString caption = localizeToWx("med.erroroccured.title", "An error occured");

    bool yes = false;
    const wxString answer = environmentText("LUMI_TEST_PROBLEM_REPORT_ANSWER");
    if (!answer.empty()) {
        yes = answer == "yes";
    } else {
        wxMessageDialog question(nullptr, text, caption, wxYES_NO | wxICON_ERROR);
        yes = question.ShowModal() == wxID_YES;
    }
    if (yes)
        app.sendProblemReport();
    else
        app.setProblemReportPending(true);
}

void stopVideoCleanup(CMovieEditorApp& app) {
    if (CKVRVideoManager* videos = app.getVideoManager())
        videos->stopCleanupThread();
}

/// Shut-down steps 1 and 2: the listener goes, the clean-up thread stops.
void detachServices(CMovieEditorApp& app) {
    if (tlm_manager2::CTlmInetManager* inet = app.getInetManager())
        inet->setListener(nullptr);
    stopVideoCleanup(app);
}

/// Shut-down steps 4 and 5: the settings are written, the library is shut
/// down.
void storeAndShutDown(CMovieEditorApp& app) {
    app.writeSettings(CMovieEditorApp::kSettingsKey);
    if (tlm_manager2::CTlmInetManager* inet = app.getInetManager())
        inet->shutdown(0);
}

/// The autosave folder goes only when it holds the autosave file.
void removeAutosaveFolder(CMovieEditorApp& app) {
    const wxFileName autosave = app.getAutosavePath();
    if (!fileExists(autosave))
        return;
    peru::P<peru::IURI> folder = peru::pathToURI(wxutil::fromWxString(autosave.GetPath()));
    peru::getSystem()->deleteFolderTree(folder.get());
}

/// The editor's application object; null when the toolkit's application is
/// another (a test's).
CWxApp* editorApplication() { return dynamic_cast<CWxApp*>(wxTheApp); }

/// Whether an event handler raised an exception that the application keeps
/// for the end of the main loop.
bool hasPendingException() {
    CWxApp* application = editorApplication();
    return application && application->hasPendingException();
}

/// Runs the event loop; an exception an event handler raised comes out
/// here, after the loop, with the show's unsaved changes kept as the
/// autosave for the next start (an autosave of a show without them goes, as
/// at a normal end) and the services shut down first. One raised during
/// the start ends the run without the loop.
void runEventLoop(CMovieEditorApp& app, wxWeakRef<CSlideshowEditorFrame>& frame) {
    try {
        if (!hasPendingException())
            wxTheApp->OnRun();
        if (CWxApp* application = editorApplication())
            application->rethrowPendingException();
    } catch (...) {
        const bool keepAutosave = frame && frame->writeAutosaveBeforeFatalEnd();
        try {
            detachServices(app);
            if (!keepAutosave)
                removeAutosaveFolder(app);
            storeAndShutDown(app);
        } catch (...) {
            // The first exception is the one to report.
        }
        if (frame)
            frame->Destroy();
        throw;
    }
}

int runStartWxApp(CMovieEditorApp& app, const wxString& projectPath) {
    openEditorLog(app);
    trace("pApp->onInit()\n");
    if (!app.onInit())
        return 0;
    trace("loading settings from registry\n");
    app.readSettings(CMovieEditorApp::kSettingsKey);
    app.selectRecordingDevice();
    if (!hasAudioOutput()) {
        wxMessageBox(localizeToWx("StartWXApp.NoaudioDevice.message",
                                  "No audio device was found. Shutting down program."),
                     localizeToWx("StartWXApp.NoaudioDevice.title", "No audio device found"),
                     wxOK | wxCENTRE, nullptr);
        return kNoAudioDeviceExit;
    }

    trace("create decodeinfostore\n");
    trace("create frame\n");
    wxWeakRef<CSlideshowEditorFrame> frame = new CSlideshowEditorFrame(nullptr);
    addTestThrowButton(*frame);
    frame->SetMinSize(
        wxSize(minimumMainWindowWidth(listDisplaySizes()), kMainWindowMinimumHeight));

    peru::P<CSkinManagerBitmap> splashPicture = getSkinManager()->getBitmap("splash.png");
    common::dialog::wx::CSplashFrame* splash = nullptr;
    showSplash(splash, splashPicture->getBitmap());

    trace("loading encodingprofiles\n");
    app.loadProfiles();
    trace("starting the video manager\n");
    if (CKVRVideoManager* videos = app.getVideoManager())
        videos->startCleanupThread();
    peru::P<CSlideshowMovieEditorFrameTlmInetListenerBridge> bridge;
    startInternetServices(app, *frame, bridge);
    frame->rebuildMenuBar();

    trace("show the mainframe\n");
    applyWindowSize(frame.get());
    frame->Show();
    // A window manager places a window that is not yet on the screen by its
    // own rules; the new-project wizard that may follow must also find the
    // window there, or the manager stacks the window over it.
    waitUntilMapped(*frame, kMainWindowMapWaitMs);
    applyWindowSettings(frame.get());
    splash->Destroy();

    CWxApp* editorApp = editorApplication();
    offerProblemReport(app, editorApp ? editorApp->getApplicationErrorText() : wxString());

    const bool started = frame->startProject(true, false, projectPath);
    if (started || hasPendingException())
        runEventLoop(app, frame);

    detachServices(app);
    removeAutosaveFolder(app);
    storeAndShutDown(app);
    if (!started && frame)
        frame->Destroy();
    return 0;
}

}  // namespace

int StartWxApp(CMovieEditorApp& app, const wxString& projectPath) {
    // The video manager starts its clean-up thread when it is made; on the
    // early ends (no audio, a failed initialisation, an error) that thread
    // must also stop before the toolkit is cleaned up, or the end waits for
    // it for ever.
    try {
        const int result = runStartWxApp(app, projectPath);
        stopVideoCleanup(app);
        return result;
    } catch (...) {
        trace("throw in StartWxApp\n");
        try {
            stopVideoCleanup(app);
        } catch (...) {
            // The first exception is the one to report.
        }
        throw;
    }
}

peru::P<wxutil::ILogManager> createLogManager(const wxString& logFilePath,
                                              const wxString& version, const wxString&) {
    wxutil::SExecutableVersion executable;
    executable.productName = "Tolmerra Lumivista 3";
    executable.productVersion = version;
    executable.major = 3;
    executable.build = 6;
    executable.revision = 2;
    return peru::newObject<wxutil::CLogManager>(logFilePath, "med", executable);
}

THeld<tlm_manager2::CTlmInetManager> createInetManager(CMovieEditorApp& app,
                                                      wxFrame* mainWindow) {
    using peru::String;
    peru::P<tlm_manager2::CTlmInetManager> manager = peru::newObject<tlm_manager2::CTlmInetManager>(
        static_cast<void*>(mainWindow), String("Tolmerra Lumivista 3"), String("0866"),
        String("3.0.6"), String(""), String(CMovieEditorApp::kSettingsKey),
        wxutil::fromWxString(app.getLanguage()),
        wxutil::fromWxString(app.getProgramFolder().GetFullPath()), true);
    return THeld<tlm_manager2::CTlmInetManager>::of(manager);
}

}  // namespace med
