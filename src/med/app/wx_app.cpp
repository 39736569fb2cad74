// med/app/wx_app.cpp: the application instance and its traits.
#include "med/app/wx_app.h"

#include <wx/renderer.h>

#include "med/app/movie_editor_renderer.h"

namespace med {

bool CWxApp::OnInit() {
    wxAppConsole::OnInit();
    return true;
}

wxAppTraits* CWxApp::CreateTraits() { return new CwxGUIAppTraits; }

bool CWxApp::OnExceptionInMainLoop() {
    // Rethrowing here would have to cross GTK's C frames; the kept
    // exception is rethrown after the main loop instead. The loop that ends
    // may be a nested one (a dialog's), after which the main loop must end
    // as well.
    StoreCurrentException();
    ExitMainLoop();
    return false;
}

bool CWxApp::StoreCurrentException() {
    if (!m_pendingException)
        m_pendingException = std::current_exception();
    return true;
}

void CWxApp::RethrowStoredException() {
    // A timer that fires in the same round as the failing handler may ask
    // the clipboard, whose wait yields and would rethrow from a destructor.
}

void CWxApp::rethrowPendingException() {
    if (!m_pendingException)
        return;
    std::exception_ptr pending;
    pending.swap(m_pendingException);
    std::rethrow_exception(pending);
}

wxRendererNative* CwxGUIAppTraits::CreateRenderer() {
    return new CwxMovieEditorRenderer(wxRendererNative::GetDefault());
}

}  // namespace med
