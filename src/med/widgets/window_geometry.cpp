// med/widgets/window_geometry.cpp: rectangle touch test, centring and the main
// window's remembered geometry.
#include "med/widgets/window_geometry.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <wx/display.h>
#include <wx/splitter.h>
#include <wx/toplevel.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include "med/shell/movie_editor_app.h"
#include "med/widgets/main_window_layout.h"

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

wxRect fitWindowToScreen(const wxRect& stored, const wxSize& minimum, const wxRect& screen) {
    wxRect fitted = stored;
    fitted.width = std::min(std::max(fitted.width, minimum.x), screen.width);
    fitted.height = std::min(std::max(fitted.height, minimum.y), screen.height);
    fitted.x = std::clamp(fitted.x, screen.x, screen.GetRight() + 1 - fitted.width);
    fitted.y = std::clamp(fitted.y, screen.y, screen.GetBottom() + 1 - fitted.height);
    return fitted;
}

namespace {

/// The stored size and place fitted to the display, with whether the place
/// is to be restored; nothing when no size was stored.
std::optional<std::pair<wxRect, bool>> storedGeometry(const wxTopLevelWindow& window) {
    const CMovieEditorApp& app = *getMovieEditorApp();
    const wxSize size = app.getLastWindowSize();
    const wxPoint position = app.getLastWindowPosition();
    if (size.x <= 0 || size.y <= 0)
        return std::nullopt;
    // A place at an edge or beyond is not restored (a window that was
    // minimised or pushed off the screen would open out of reach), nor one
    // on a display that is gone: the window keeps its centred place.
    const int stored = wxDisplay::GetFromPoint(position);
    const bool restorePlace = position.x > 0 && position.y > 0 && stored != wxNOT_FOUND;
    const wxPoint place = restorePlace ? position : window.GetPosition();
    // A display smaller than the one the window was closed on still shows
    // the whole window.
    const int found = wxDisplay::GetFromPoint(place);
    const wxRect screen = wxDisplay(found != wxNOT_FOUND ? found : 0).GetClientArea();
    const wxRect fitted = fitWindowToScreen(wxRect(place, size), window.GetMinSize(), screen);
    return std::make_pair(fitted, restorePlace || fitted.GetPosition() != place);
}

}  // namespace

void applyWindowSize(wxTopLevelWindow* window) {
    if (const auto stored = storedGeometry(*window))
        window->SetSize(stored->first.GetSize());
    else
        fitFirstWindow(*window);
}

void applyWindowSettings(wxTopLevelWindow* window) {
    const CMovieEditorApp& app = *getMovieEditorApp();
    if (const auto stored = storedGeometry(*window)) {
        const auto& [fitted, place] = *stored;
        if (place)
            window->SetSize(fitted);
        else
            window->SetSize(fitted.GetSize());
    }
    if (app.isWindowMaximized())
        window->Maximize();
    // The splitter takes its new size first, so that its gravity does not
    // move the sash afterwards.
    window->Layout();
    if (auto* splitter = dynamic_cast<wxSplitterWindow*>(window->FindWindow(XRCID("MainSplitter"))))
        keepSash(*splitter, std::max(0, app.getLastSashPosition()));
}

}  // namespace med
