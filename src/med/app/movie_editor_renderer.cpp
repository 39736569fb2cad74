// med/app/movie_editor_renderer.cpp: the flat sash.
#include "med/app/movie_editor_renderer.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include "med/widgets/skin_manager.h"

namespace med {

// Paints the splitter sash as one filled rectangle and leaves other drawing to the wrapped native
// renderer, which must outlive this object because the base class keeps a reference to it.
CwxMovieEditorRenderer::CwxMovieEditorRenderer(wxRendererNative& native)
    : wxDelegateRendererNative(native) {}

void CwxMovieEditorRenderer::DrawSplitterSash(wxWindow*, wxDC& dc, const wxSize& size,
                                              wxCoord position, wxOrientation orientation, int) {
    // Without an outline the bar has one colour up to its edges.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(getSkinManager()->getColour(kSashColour), wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(sashRectangle(size, position, orientation));
}

wxRect CwxMovieEditorRenderer::sashRectangle(const wxSize& size, wxCoord position,
                                             wxOrientation orientation) {
    // In an 800 x 600 window, a vertical sash at 200 gives x 200, y 0, width 4, height 600.
    if (orientation == wxVERTICAL)
        return wxRect(position, 0, kSashWidth, size.y);
    return wxRect(0, position, size.x, kSashWidth);
}

}  // namespace med
