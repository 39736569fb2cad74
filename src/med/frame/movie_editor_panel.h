// med/frame/movie_editor_panel.h: the main window's footer panel, which
// paints its own gradient behind the produce button.
#pragma once

#include <wx/panel.h>

#include "med_frame_export.h"

class wxDC;
class wxEraseEvent;
class wxPaintEvent;

namespace med {

/// Made by the layout loader for the class "CMovieEditorPanel" (med.xrc's
/// "subclass") or with its constructor; owned by its parent. Main thread
/// only; raises nothing.
class MED_FRAME_EXPORT CMovieEditorPanel : public wxPanel {
public:
    CMovieEditorPanel();
    CMovieEditorPanel(wxWindow* parent, wxWindowID id);

    /// The whole client area, from skin colour 26 at the top to 27 at the bottom.
    void paint(wxDC& dc);

private:
    void onPaint(wxPaintEvent& event);
    void onEraseBackground(wxEraseEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CMovieEditorPanel);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace med
