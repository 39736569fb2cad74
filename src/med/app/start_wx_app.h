// med/app/start_wx_app.h: the editor's life between the toolkit's start and
// its clean-up: log, settings, audio check, main window, splash, profiles,
// services, problem-report offer, event loop and the ordered shut-down.
#pragma once

#include <wx/string.h>

#include "med/shell/app_hooks.h"
#include "peru/p.h"
#include "peru/wxutil/i_log_manager.h"
#include "med_app_export.h"

class wxFrame;

namespace tlm_manager2 {
class CTlmInetManager;
}

namespace med {

class CMovieEditorApp;

/// The log file's version text.
inline constexpr const char* kLogVersionText = "3.0.6.2 (0866)";
/// The exit value when no audio output device exists (the process's exit
/// status is then 255).
inline constexpr int kNoAudioDeviceExit = -1;

/// Runs start-up, the event loop and shut-down on the main thread; 0 for
/// every ordinary end, `kNoAudioDeviceExit` without an audio output device.
/// An exception leaving the event loop (or any step) first detaches the
/// internet-services listener, stops the video clean-up thread, writes the
/// settings and shuts the internet-services manager down, then passes
/// unchanged to the caller. The toolkit must run with a `CWxApp`.
///
/// Test hooks read from the environment: LUMI_SPLASH_MS shortens the
/// splash's 2000 ms; LUMI_TEST_PROBLEM_REPORT_ANSWER ("yes" or "no")
/// answers the problem-report question without showing it.
MED_APP_EXPORT int StartWxApp(CMovieEditorApp& app, const wxString& projectPath);

/// A new log manager over `logFilePath` under the component "med".
MED_APP_EXPORT peru::P<wxutil::ILogManager> createLogManager(const wxString& logFilePath,
                                                             const wxString& version,
                                                             const wxString& logName);
/// The internet-services manager for the main window with the editor's
/// product data, language and program folder.
MED_APP_EXPORT THeld<tlm_manager2::CTlmInetManager> createInetManager(CMovieEditorApp& app,
                                                                     wxFrame* mainWindow);

}  // namespace med
