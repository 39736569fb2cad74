// med/dialogs/position_selection_window.cpp: the text position chooser.
#include "med/dialogs/position_selection_window.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "med/core/image_functions.h"
#include "med/widgets/skin_manager.h"

namespace med {

namespace {

// Shows a three by three chooser as one of nine ready pictures and turns a press into a column and
// row. The constructor loads a picture for each cell, falling back to a drawn grid, and takes the
// window and cell size from the first. setPosition and setCell change the marked cell and request
// a repaint, and onPaint draws what getShownPicture gives for the current cell and enabled state.
// This table is indexed row first, m_pictures column first.
constexpr const char* kPositionPictures[3][3] = {
    // [row][column]
    {"text_position_top_left.png", "text_position_top_center.png", "text_position_top_right.png"},
    {"text_position_left.png", "text_position_center.png", "text_position_right.png"},
    {"text_position_bottom_left.png", "text_position_bottom_center.png",
     "text_position_bottom_right.png"},
};

constexpr int kFallbackSize = 96;
constexpr unsigned char kDisabledAlpha = 60;

// The chooser drawn without skin: nine grey cells, the marked one blue.
wxBitmap* drawPositionGrid(int column, int row) {
    auto* picture = new wxBitmap(kFallbackSize, kFallbackSize, 24);
    wxMemoryDC dc(*picture);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // Each cell is 32 pixels with a 2 pixel margin, so the middle one is a 28 pixel square
    // starting at 34.
    const int cell = kFallbackSize / 3;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            dc.SetBrush(c == column && r == row ? *wxBLUE_BRUSH : *wxGREY_BRUSH);
            dc.DrawRectangle(c * cell + 2, r * cell + 2, cell - 4, cell - 4);
        }
    }
    // The bitmap must leave the device context before anything else uses it.
    dc.SelectObject(wxNullBitmap);
    return picture;
}

peru::P<CSkinManagerBitmap> loadPositionPicture(CSkinManager& skins, int column, int row) {
    // A missing skin file: the drawn grid takes its place (it shows the
    // choice, which the skin manager's general stand-in would not).
    if (skins.getResourcePath(kPositionPictures[row][column]).FileExists()) {
        peru::P<CSkinManagerBitmap> picture = skins.getBitmap(kPositionPictures[row][column]);
        if (picture->getBitmap()->IsOk() && picture->getBitmap()->GetWidth() >= 3)
            return picture;
    }
    return peru::newObject<CSkinManagerBitmap>(drawPositionGrid(column, row), true);
}

}  // namespace

CPositionSelectionWindow::CPositionSelectionWindow(wxWindow* parent)
    : CPositionSelectionWindow(parent, *getSkinManager()) {}

CPositionSelectionWindow::CPositionSelectionWindow(wxWindow* parent, CSkinManager& skins)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxPanelNameStr) {
    // Needed for onPaint's buffered drawing, which clears the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            m_pictures[column][row] = loadPositionPicture(skins, column, row);
    const wxSize size = m_pictures[0][0]->getBitmap()->GetSize();
    SetSize(size);
    SetMinSize(size);
    SetMaxSize(size);
    // The width serves both axes, so cells count as square; the lower bound of 1 keeps onLeftDown
    // from dividing by zero.
    m_cellSize = std::max(1, size.GetWidth() / 3);
    Bind(wxEVT_LEFT_DOWN, &CPositionSelectionWindow::onLeftDown, this);
    Bind(wxEVT_PAINT, &CPositionSelectionWindow::onPaint, this);
}

void CPositionSelectionWindow::setPosition(int position) {
    if (position < 0 || position > 8)
        return;
    // Code 5 gives column 2 and row 1, the middle of the right edge.
    m_column = position % 3;
    m_row = position / 3;
    Refresh();
}

void CPositionSelectionWindow::setCell(int column, int row) {
    m_column = std::clamp(column, 0, 2);
    m_row = std::clamp(row, 0, 2);
    Refresh();
}

bool CPositionSelectionWindow::Enable(bool enable) {
    // Refresh only marks the window for a later paint, which then sees the state set in the next
    // line.
    Refresh();
    return wxWindow::Enable(enable);
}

wxBitmap CPositionSelectionWindow::getShownPicture() const {
    const wxBitmap& picture = *m_pictures[m_column][m_row]->getBitmap();
    if (IsThisEnabled())
        return picture;
    // Only pictures with alpha are faded; an opaque one gets alpha 60 too,
    // so a disabled chooser always looks faded.
    return wxBitmap(limitImageAlpha(picture.ConvertToImage(), kDisabledAlpha));
}

void CPositionSelectionWindow::onLeftDown(wxMouseEvent& event) {
    // With 32 pixel cells, x 70 and y 10 give column 2 and row 0; setCell clamps a press past the
    // last cell.
    setCell(event.GetX() / m_cellSize, event.GetY() / m_cellSize);
}

void CPositionSelectionWindow::onPaint(wxPaintEvent&) {
    wxBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    dc.DrawBitmap(getShownPicture(), 0, 0, true);
}

}  // namespace med
