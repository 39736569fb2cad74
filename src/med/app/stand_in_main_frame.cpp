// med/app/stand_in_main_frame.cpp: the stand-in main window.
#include "med/app/stand_in_main_frame.h"

#include <memory>
#include <stdexcept>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/iconbndl.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "med/error.h"
#include "med/localize.h"
#include "med/movie_editor_app.h"
#include "med/skin_manager.h"
#include "peru/exception.h"
#include "peru/win32/debug_output.h"

namespace med {

namespace {

/// The test button's family, empty outside tests.
wxString testThrowFamily() {
    wxString family;
    return wxGetEnv("LUMI_TEST_THROW", &family) ? family : wxString();
}

}  // namespace

CStandInMainFrame::CStandInMainFrame(CMovieEditorApp& app)
    : wxFrame(nullptr, wxID_ANY, kTitle), m_app(app) {
    // SetIcons takes its own copy, so the bundle can be freed at the end of this statement.
    if (std::unique_ptr<wxIconBundle> icons = getSkinManager()->getIconBundle())
        SetIcons(*icons);
    const wxString family = testThrowFamily();
    if (!family.empty()) {
        // Fills the window, so that a click anywhere inside presses it.
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto* button = new wxButton(this, wxID_ANY, "Throw " + family);
        sizer->Add(button, 1, wxEXPAND);
        SetSizer(sizer);
        button->Bind(wxEVT_BUTTON, &CStandInMainFrame::onTestThrow, this);
    }
    Bind(wxEVT_MENU, &CStandInMainFrame::onExit, this, wxID_EXIT);
    Bind(wxEVT_CLOSE_WINDOW, &CStandInMainFrame::onClose, this);
}

void CStandInMainFrame::rebuildMenus() {
    auto* file = new wxMenu;
    file->Append(wxID_EXIT, localizeToWx("med.mainframe.menu.exit", "E&xit"));
    auto* bar = new wxMenuBar;
    bar->Append(file, localizeToWx("med.mainframe.menu.file", "&File"));
    // SetMenuBar only detaches an old bar and does not free it; on the first call the pointer is
    // null and delete does nothing.
    delete GetMenuBar();
    SetMenuBar(bar);
    const wxSize size = GetSize();
    // A real change of size brings a size event, which setting the same size need not do: 1100 x
    // 760 becomes 1099 x 759.
    SetSize(size.x - 1, size.y - 1);
}

void CStandInMainFrame::applyWindowSettings() {
    const wxSize size = m_app.getLastWindowSize();
    // A stored size with a side of zero or less counts as none, and the stored position is then
    // ignored too.
    if (size.x > 0 && size.y > 0)
        SetSize(wxRect(m_app.getLastWindowPosition(), size));
    // Maximizing comes after the normal rectangle is set, so that restoring the window returns to
    // it.
    if (m_app.isWindowMaximized())
        Maximize();
}

bool CStandInMainFrame::startProject(bool, bool, const wxString& projectPath) {
    // Only the variable's presence counts, not its value.
    if (wxGetEnv("LUMI_EXIT_ON_FIRST_IDLE", nullptr))
        wxTheApp->Bind(wxEVT_IDLE, &CStandInMainFrame::onFirstIdle, this);
    // A missing file changes just the log line; the answer is true either way.
    if (!projectPath.empty()) {
        const bool found = wxFileName::FileExists(projectPath);
        m_app.writeLog(wxString::Format("project file %s: %s", found ? "given" : "not found",
                                        projectPath));
    }
    return true;
}

// Goes through Close, as the first idle event and the listener bridge do, so `onClose` stores the
// window's state on each of these ways out.
void CStandInMainFrame::onExit(wxCommandEvent&) { Close(); }

void CStandInMainFrame::onFirstIdle(wxIdleEvent& event) {
    // The application's idle event comes first and also when no window asks.
    event.Skip();
    // Idle events keep coming; unbinding first makes this run once.
    wxTheApp->Unbind(wxEVT_IDLE, &CStandInMainFrame::onFirstIdle, this);
    peru::win32::outputDebugText(peru::String("first idle event\n"));
    Close();
}

void CStandInMainFrame::onClose(wxCloseEvent& event) {
    m_app.setWindowMaximized(IsMaximized());
    // A maximized or iconized window keeps the size and position stored earlier, so a maximized
    // 1920 x 1080 does not replace a normal 1100 x 760.
    if (!IsMaximized() && !IsIconized()) {
        m_app.setLastWindowSize(GetSize());
        m_app.setLastWindowPosition(GetPosition());
    }
    // Lets the toolkit's default handler destroy the frame; without it the window would stay open.
    event.Skip();
}

// The family is read again at the click, not kept from the constructor.
void CStandInMainFrame::onTestThrow(wxCommandEvent&) { throwTestException(testThrowFamily()); }

void CStandInInetListenerBridge::onCloseApplication() {
    if (m_frame)
        m_frame->Close();
}

void throwTestException(const wxString& family) {
    long code = 0;
    // The number starts after the 10 characters of the prefix: "med-error-0" throws code 0, while
    // "med-error-" alone has no number and ends without a throw.
    if (family.StartsWith("med-error-") && family.Mid(10).ToLong(&code))
        throw CError(static_cast<int32_t>(code), "thrown by the test button");
    if (family == "peru")
        throw peru::CException(peru::String("thrown by the test button"), peru::String("test"));
    if (family == "std")
        throw std::runtime_error("thrown by the test button");
    if (family == "int")
        throw 7;
    if (family == "fault") {
        // Without volatile the compiler could drop the store, since nothing reads the value.
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
}

}  // namespace med
