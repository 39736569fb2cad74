// med/app/stand_in_main_frame.h: the plain main window the editor opens
// until the real one is built: the program's title and icon, File > Exit,
// and the operations the start-up and shut-down sequence asks of a main
// window. The internet-services listener that closes it lives here too.
#pragma once

#include <wx/frame.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include "med/inet/tlm_inet_manager.h"
#include "peru/object.h"
#include "med_app_export.h"

class wxCloseEvent;
class wxCommandEvent;
class wxIdleEvent;

namespace med {

class CMovieEditorApp;

/// Made with `new` by `StartWxApp` (not shown), destroyed by the toolkit
/// once closed. Closing it stores its size, position and maximised state in
/// the application object, which outlives it. Main thread only.
class MED_APP_EXPORT CStandInMainFrame : public wxFrame {
public:
    static constexpr const char* kTitle = "Tolmerra Lumivista 3";

    explicit CStandInMainFrame(CMovieEditorApp& app);

    /// Builds the menu bar, then shrinks the frame by one pixel each way,
    /// which makes it lay itself out.
    void rebuildMenus();
    /// Restores the size, position and maximised state of the settings.
    void applyWindowSettings();
    /// Logs the project of the command line (and whether it exists); the
    /// stand-in opens no project and always answers true. With
    /// LUMI_EXIT_ON_FIRST_IDLE set (the start-up benchmark) the first idle
    /// event leaves the trace line "first idle event" and closes the window.
    bool startProject(bool first, bool second, const wxString& projectPath);

private:
    void onExit(wxCommandEvent& event);
    void onClose(wxCloseEvent& event);
    void onTestThrow(wxCommandEvent& event);
    void onFirstIdle(wxIdleEvent& event);

    CMovieEditorApp& m_app;
};

/// The internet-services manager's listener: the library's request to close
/// the application closes the main window (when it still exists). Made by
/// `createInetListenerBridge`; the manager holds it while attached.
class MED_APP_EXPORT CStandInInetListenerBridge : public peru::CObject,
                                                  public tlm_manager2::CTlmInetManager::IListener {
public:
    explicit CStandInInetListenerBridge(wxFrame* frame) : m_frame(frame) {}
    void onCloseApplication() override;

private:
    wxWeakRef<wxFrame> m_frame;
};

/// Throws an error of the family named by `family` ("med-error-<code>",
/// "peru", "std", "int") or, for "fault", dies writing to address 0: what the
/// test button of LUMI_TEST_THROW raises. An unknown name throws nothing.
MED_APP_EXPORT void throwTestException(const wxString& family);

}  // namespace med
