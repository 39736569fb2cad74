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
    // Rethrowing here would have to cross GTK's C frames; the stored
    // exception is rethrown after the loop instead.
    StoreCurrentException();
    return false;
}

wxRendererNative* CwxGUIAppTraits::CreateRenderer() {
    return new CwxMovieEditorRenderer(wxRendererNative::GetDefault());
}

}  // namespace med
