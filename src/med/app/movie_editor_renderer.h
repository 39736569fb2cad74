// med/app/movie_editor_renderer.h: the editor's renderer, which draws every
// splitter sash as a flat bar in the skin's button colour.
#pragma once

#include <wx/renderer.h>

#include "med_app_export.h"

namespace med {

/// Delegates everything but the sash to the platform's renderer. Made by
/// the traits, owned by the toolkit. Main thread only.
class MED_APP_EXPORT CwxMovieEditorRenderer : public wxDelegateRendererNative {
public:
    /// The width of the bar across the sash, in pixels.
    static constexpr int kSashWidth = 4;
    /// The skin colour the bar is filled with.
    static constexpr int kSashColour = 28;

    explicit CwxMovieEditorRenderer(wxRendererNative& native);

    /// A bar `kSashWidth` wide at `position`, across the whole window; the
    /// state flags do not change it.
    void DrawSplitterSash(wxWindow* window, wxDC& dc, const wxSize& size, wxCoord position,
                          wxOrientation orientation, int flags = 0) override;

    /// The bar's rectangle in a window of `size`.
    static wxRect sashRectangle(const wxSize& size, wxCoord position, wxOrientation orientation);
};

}  // namespace med
