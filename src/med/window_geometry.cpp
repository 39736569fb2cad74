// med/window_geometry.cpp: rectangle touch test, centring and the main
// window's remembered geometry.
#include "med/window_geometry.h"

#include <wx/splitter.h>
#include <wx/toplevel.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include "med/movie_editor_app.h"

namespace med {

bool rectsIntersect(const wxRect& a, const wxRect& b) {
    if (b.x + b.width < a.x || a.x + a.width < b.x || b.y + b.height < a.y)
        return false;
    return a.y + a.height >= b.y;
}

void centreOver(const wxWindow* reference, wxWindow* window) {
    wxRect outer = reference->GetRect();
    wxSize size = window->GetSize();
    window->Move(outer.x + (outer.width - size.x) / 2, outer.y + (outer.height - size.y) / 2);
}

void applyWindowSettings(wxTopLevelWindow* window) {
    const CMovieEditorApp& app = *getMovieEditorApp();
    const wxSize size = app.getLastWindowSize();
    const wxPoint position = app.getLastWindowPosition();
    if (size.x > 0 && size.y > 0)
        window->SetSize(size);
    if (position.x > 0 && position.y > 0)
        window->Move(position);
    if (app.isWindowMaximized())
        window->Maximize();
    // The splitter takes its new size first, so that its gravity does not
    // move the sash afterwards.
    window->Layout();
    if (app.getLastSashPosition() > 0) {
        if (auto* splitter =
                dynamic_cast<wxSplitterWindow*>(window->FindWindow(XRCID("MainSplitter"))))
            splitter->SetSashPosition(app.getLastSashPosition(), true);
    }
}

}  // namespace med
