// common/components/wx/title_window.cpp
#include "common/components/wx/title_window.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace common::components::wx {

// Composes a title strip from caller-supplied bitmaps and two lines of text into one cached
// picture and copies that picture to the screen on each paint. The setters and the size handler
// only mark the picture stale and ask for a repaint; the next paint builds it again. The build
// draws back to front, so each later piece covers the earlier ones: background, tiles, right
// piece, left piece, icon, texts. The bitmaps are read at that moment through the stored pointers,
// so they must still exist then.
static bool isUsable(const wxBitmap* bitmap) { return bitmap && bitmap->IsOk(); }

static int widthOf(const wxBitmap* bitmap) { return isUsable(bitmap) ? bitmap->GetWidth() : 0; }

static int heightOf(const wxBitmap* bitmap) { return isUsable(bitmap) ? bitmap->GetHeight() : 0; }

// A size of zero or less draws nothing, which also keeps `Scale` from getting a size it can't
// produce. A bitmap that already fits is drawn directly and skips the costly trip through
// `wxImage`.
static void drawScaled(wxDC& dc, const wxBitmap& bitmap, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    if (bitmap.GetSize() == wxSize(width, height))
        dc.DrawBitmap(bitmap, x, y, true);
    else
        dc.DrawBitmap(wxBitmap(bitmap.ConvertToImage().Scale(width, height)), x, y, true);
}

CTitleWindow::CTitleWindow(wxWindow* parent, wxWindowID id, const wxPoint& position,
                           const wxSize& size, long style, const wxString& name)
    : wxWindow(parent, id, position, size, style, name), m_sizer(new wxBoxSizer(wxHORIZONTAL)),
      m_titleFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold()),
      m_subtitleFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)),
      m_titleColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)),
      m_subtitleColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)) {
    // The paint handler covers the whole client area through a buffered DC, so the system must not
    // erase the background first; that would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The spacer is item 0 and takes up the free width. `setControl` inserts at index 1 and relies
    // on it being there to push the control to the right edge.
    m_sizer->AddStretchSpacer();
    SetSizer(m_sizer);
    Bind(wxEVT_SIZE, &CTitleWindow::onSize, this);
    Bind(wxEVT_PAINT, &CTitleWindow::onPaint, this);
}

CTitleWindow::~CTitleWindow() = default;

void CTitleWindow::setControl(wxWindow* control) {
    m_control = control;
    if (control)
        m_sizer->Insert(1, control, 0, wxEXPAND | wxALL, 5);
}

void CTitleWindow::setLeftBitmap(wxBitmap* bitmap) {
    m_left = bitmap;
    if (isUsable(bitmap)) {
        SetSize(wxSize(50, bitmap->GetHeight()));
        // Only the height is held as a minimum; `wxDefaultCoord` leaves the width free for the
        // parent's layout.
        SetMinSize(wxSize(wxDefaultCoord, bitmap->GetHeight()));
    }
    changed();
}

void CTitleWindow::setBackground(wxBitmap* bitmap, bool afterLeft) {
    m_background = bitmap;
    m_backgroundAfterLeft = afterLeft;
    changed();
}

void CTitleWindow::setRightBitmap(wxBitmap* bitmap) {
    m_right = bitmap;
    changed();
}

void CTitleWindow::setTileBitmap(wxBitmap* bitmap) {
    m_tile = bitmap;
    changed();
}

void CTitleWindow::setIcon(wxBitmap* bitmap) {
    m_icon = bitmap;
    changed();
}

void CTitleWindow::setTitle(const wxString& title) {
    m_title = title;
    changed();
}

void CTitleWindow::setSubtitle(const wxString& subtitle) {
    m_subtitle = subtitle;
    changed();
}

void CTitleWindow::setTitleFont(const wxFont& font) {
    m_titleFont = font;
    changed();
}

void CTitleWindow::setSubtitleFont(const wxFont& font) {
    m_subtitleFont = font;
    changed();
}

void CTitleWindow::setTitleColour(const wxColour& colour) {
    m_titleColour = colour;
    changed();
}

void CTitleWindow::setSubtitleColour(const wxColour& colour) {
    m_subtitleColour = colour;
    changed();
}

// Composes nothing itself, so several setters in a row cost one composition, at the next paint.
void CTitleWindow::changed() {
    m_dirty = true;
    Refresh();
}

void CTitleWindow::compose(const wxSize& client) {
    // The picture is as high as the tallest of these three pieces. Tile and icon don't count, so
    // with a tile alone the height is 0 and the picture is dropped.
    const int height = std::max({heightOf(m_left), heightOf(m_right), heightOf(m_background)});
    if (client.x <= 0 || height <= 0) {
        m_composed.reset();
        return;
    }
    m_composed = std::make_unique<wxBitmap>(client.x, height);
    // The bitmap stays selected into this DC until the function returns; only then can `paint`
    // draw it elsewhere.
    wxMemoryDC dc(*m_composed);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const int leftWidth = widthOf(m_left);
    if (isUsable(m_background)) {
        if (m_backgroundAfterLeft && isUsable(m_left))
            drawScaled(dc, *m_background, leftWidth, 0, client.x - leftWidth, client.y);
        else
            drawScaled(dc, *m_background, 0, 0, client.x, client.y);
    }
    if (isUsable(m_right)) {
        // Without a tile, or with one of no width, there is nothing to repeat.
        const int tileWidth = widthOf(m_tile);
        if (tileWidth > 0) {
            // The extra tile fills the remainder of the division. With a client width of 500, a
            // right piece of 100, a left piece of 60 and tiles of 50, 340 / 50 + 1 gives 7 tiles,
            // from 60 to 410; the right piece, drawn next from 400, goes over the overhang.
            const int count = (client.x - m_right->GetWidth() - leftWidth) / tileWidth + 1;
            for (int i = 0; i < count; ++i)
                dc.DrawBitmap(*m_tile, leftWidth + i * tileWidth, 0, true);
        }
        dc.DrawBitmap(*m_right, client.x - m_right->GetWidth(), 0, true);
    }
    if (isUsable(m_left))
        dc.DrawBitmap(*m_left, 0, 0, true);
    if (isUsable(m_icon))
        dc.DrawBitmap(*m_icon, client.x - m_icon->GetWidth(), (client.y - m_icon->GetHeight()) / 2,
                      true);
    dc.SetFont(m_titleFont);
    dc.SetTextForeground(m_titleColour);
    dc.DrawText(m_title, m_textLeft, m_textTop);
    // Must be read while the title font is still selected, as it sets where the subtitle starts: a
    // height of 16 puts it at 8 + 16 + 4 = 28.
    const int titleHeight = dc.GetCharHeight();
    dc.SetFont(m_subtitleFont);
    dc.SetTextForeground(m_subtitleColour);
    dc.DrawText(m_subtitle, m_textLeft, m_textTop + titleHeight + 4);
}

void CTitleWindow::paint(wxDC& dc) {
    const wxSize client = GetClientSize();
    // An icon alone doesn't start a composition. The texts are part of the composed picture.
    if (m_dirty && (m_background || m_left || m_right || m_tile)) {
        compose(client);
        m_dirty = false;
    }
    if (m_composed)
        dc.DrawBitmap(*m_composed, 0, 0);
    else
        dc.DrawRectangle(wxRect(client));
}

void CTitleWindow::onSize(wxSizeEvent& event) {
    // Moves the control to the new right edge; the picture is composed again because its width
    // follows the client width.
    Layout();
    changed();
    event.Skip();
}

void CTitleWindow::onPaint(wxPaintEvent&) {
    wxBufferedPaintDC dc(this);
    paint(dc);
}

}  // namespace common::components::wx
