// med/dialogs/position_selection_window.h: the small 3 x 3 chooser in which the user
// picks where a text sits on the picture (corners, edge middles, centre).
#pragma once

#include <array>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "med/widgets/skin_manager_bitmap.h"
#include "peru/p.h"
#include "med_export.h"

class wxMouseEvent;
class wxPaintEvent;

namespace med {

class CSkinManager;

/// Position codes are row x 3 + column: 0 top left ... 4 centre ... 8 bottom
/// right. A press selects the cell under the pointer; nothing is sent to the
/// parent, which reads `getPosition` when it needs it. The nine pictures
/// ("text_position_*.png") come from the skin manager, each showing the whole
/// chooser with one cell marked; a picture that is missing or does not decode
/// is replaced by a drawn grid. A window owned by its parent; main thread.
class MED_EXPORT CPositionSelectionWindow : public wxWindow {
public:
    /// Over the editor's skin manager.
    explicit CPositionSelectionWindow(wxWindow* parent);
    CPositionSelectionWindow(wxWindow* parent, CSkinManager& skins);

    /// 0 to 8; a new window answers 4.
    int getPosition() const { return m_row * 3 + m_column; }
    /// Codes outside 0 to 8 change nothing.
    void setPosition(int position);
    /// Each value is clamped to 0..2.
    void setCell(int column, int row);
    /// Repaints, then enables or disables as a window does.
    bool Enable(bool enable = true) override;

    int getCellSize() const { return m_cellSize; }
    /// What a paint draws over the button face: the marked picture, its
    /// alpha limited to 60 while the window is disabled.
    wxBitmap getShownPicture() const;

private:
    void onLeftDown(wxMouseEvent& event);
    void onPaint(wxPaintEvent& event);

    /// [column][row]; the holders keep the skin's bitmaps alive.
    std::array<std::array<peru::P<CSkinManagerBitmap>, 3>, 3> m_pictures;
    int m_column = 1;
    int m_row = 1;
    int m_cellSize = 1;
};

}  // namespace med
