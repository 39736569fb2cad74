// med/frame/movie_editor_panel.cpp: the footer panel's gradient.
#include "med/frame/movie_editor_panel.h"

#include <wx/dcbuffer.h>

#include "med/widgets/skin_manager.h"

namespace med {

// Fills the panel with a top-to-bottom gradient of two skin colours, drawn through a buffered DC,
// with background erasing suppressed so that the fill is the only drawing.
wxIMPLEMENT_DYNAMIC_CLASS(CMovieEditorPanel, wxPanel);

wxBEGIN_EVENT_TABLE(CMovieEditorPanel, wxPanel)
    EVT_PAINT(CMovieEditorPanel::onPaint)
    EVT_ERASE_BACKGROUND(CMovieEditorPanel::onEraseBackground)
wxEND_EVENT_TABLE()

CMovieEditorPanel::CMovieEditorPanel() { SetBackgroundStyle(wxBG_STYLE_PAINT); }

CMovieEditorPanel::CMovieEditorPanel(wxWindow* parent, wxWindowID id) {
    // wxAutoBufferedPaintDC in onPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id);
}

void CMovieEditorPanel::paint(wxDC& dc) {
    CSkinManager& skin = *getSkinManager();
    dc.GradientFillLinear(wxRect(GetClientSize()), skin.getColour(26), skin.getColour(27),
                          wxDOWN);
}

void CMovieEditorPanel::onPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    paint(dc);
}

// Handled without Skip, so no default erase shows before the paint.
void CMovieEditorPanel::onEraseBackground(wxEraseEvent&) {}

}  // namespace med
