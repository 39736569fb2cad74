// graphics/components/symbol_list_ctrl.cpp
#include "graphics/components/symbol_list_ctrl.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/listbox.h>
#include <wx/settings.h>

namespace graphics::components {

wxBEGIN_EVENT_TABLE(CSymbolListCtrl, wxVScrolledWindow)
    EVT_PAINT(CSymbolListCtrl::onPaint)
    EVT_SIZE(CSymbolListCtrl::onSize)
    EVT_LEFT_DOWN(CSymbolListCtrl::onLeftDown)
    EVT_LEFT_DCLICK(CSymbolListCtrl::onLeftDoubleClick)
wxEND_EVENT_TABLE()

CSymbolListCtrl::CSymbolListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                 const wxSize& size, long style, const wxString& name)
    : m_selectionColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)) {
    // A theme border is added only when the caller's style names no border of its own.
    if (!(style & wxBORDER_MASK))
        style |= wxBORDER_THEME;
    // The base is default-constructed and created here, so the style can be completed first. A
    // full repaint on resize is needed because a new width can change the column count and so move
    // every code to another cell.
    Create(parent, id, position, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | wxVSCROLL,
           name);
    // Keeps the toolkit from erasing the background before each paint; paintRows clears the whole
    // surface itself, which avoids flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The base version is named so that this class's SetFont does not lay out the grid as well;
    // that happens once, just below.
    wxVScrolledWindow::SetFont(*wxNORMAL_FONT);
    layoutGrid(false);
}

CSymbolListCtrl::~CSymbolListCtrl() = default;

wxVisualAttributes CSymbolListCtrl::GetClassDefaultAttributes(wxWindowVariant variant) {
    return wxListBox::GetClassDefaultAttributes(variant);
}

// One pixel is added to the cell height for the line under the row: 40 + 0 + 1 = 41.
int CSymbolListCtrl::getRowHeight() const { return m_cellSize.y + 2 * m_margins.y + 1; }

wxCoord CSymbolListCtrl::OnGetRowHeight(size_t) const { return getRowHeight(); }

// Recomputes columns and rows from the client width and must run whenever the width or the code
// range changes. A width of 500 gives 500 / 40 = 12 columns, and codes up to 255 then need 255 /
// 12 + 1 = 22 rows. At least one column is kept, so a very narrow window cannot cause a division
// by zero.
void CSymbolListCtrl::layoutGrid(bool scrollToSelection) {
    m_columns = std::max(1, GetClientSize().x / (m_cellSize.x + m_margins.x));
    SetRowCount(static_cast<size_t>(m_lastCode / m_columns + 1));
    Refresh();
    // A selection left over from Unicode mode can lie beyond 255; it is kept but not scrolled to.
    if (scrollToSelection && m_selection >= m_firstCode && m_selection <= m_lastCode)
        ScrollToRow(static_cast<size_t>(m_selection / m_columns));
}

void CSymbolListCtrl::setUnicode(bool unicode) {
    if (unicode == m_unicode)
        return;
    m_unicode = unicode;
    m_lastCode = unicode ? 0xFFFF : 255;
    layoutGrid(true);
}

// Changes the selection without sending an event; events come only from the pointer handlers. The
// code is not checked against the range, so callers do that first.
void CSymbolListCtrl::setSelection(int code) {
    if (code == m_selection)
        return;
    // The old row is invalidated while m_selection still names it, so its highlight gets erased.
    if (m_selection >= 0 && m_columns > 0)
        RefreshRow(static_cast<size_t>(m_selection / m_columns));
    m_selection = code;
    if (code == -1 || m_columns <= 0)
        return;
    const size_t row = static_cast<size_t>(code / m_columns);
    if (!IsRowVisible(row)) {
        ScrollToRow(row);
    } else {
        // The last visible row may be cut off: scroll until it shows whole.
        while (row + 1 == GetVisibleRowsEnd() && row > GetVisibleRowsBegin() &&
               ScrollRows(1)) {
        }
    }
    RefreshRow(row);
}

// The cell size does not depend on the font, so the layout call serves to repaint and to bring the
// selection back into view.
bool CSymbolListCtrl::SetFont(const wxFont& font) {
    const bool changed = wxVScrolledWindow::SetFont(font);
    layoutGrid(true);
    return changed;
}

int CSymbolListCtrl::codeAt(const wxPoint& point) const {
    const int columns = std::max(1, m_columns);
    // With 12 columns and row 2 at the top, the point (130, 90) gives column 3 and visible row 2,
    // so the code is 3 + (2 + 2) * 12 = 51.
    return point.x / m_cellSize.x +
           (point.y / getRowHeight() + static_cast<int>(GetVisibleRowsBegin())) * columns;
}

void CSymbolListCtrl::onSize(wxSizeEvent& event) {
    layoutGrid(true);
    // Skipping passes the event on, so the base class can also react to the new size.
    event.Skip();
}

void CSymbolListCtrl::onPaint(wxPaintEvent&) {
    const wxSize client = GetClientSize();
    // The bitmap is replaced only when the window outgrows it, and the 25 spare pixels each way
    // let small enlargements reuse it.
    if (!m_backing || m_backing->GetWidth() < client.x || m_backing->GetHeight() < client.y)
        m_backing = std::make_unique<wxBitmap>(client.x + 25, client.y + 25);
    wxBufferedPaintDC dc(this, *m_backing);
    paintRows(dc, GetUpdateRegion().GetBox());
}

void CSymbolListCtrl::paintRows(wxDC& dc, const wxRect& update) {
    const wxSize client = GetClientSize();
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    // Clears everything although only rows touching the update area are drawn again; in a paint
    // event the copy to the screen is clipped to that area, so the other rows keep their pixels.
    dc.Clear();
    dc.SetFont(GetFont());
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    dc.SetPen(wxPen(text, 1));
    dc.SetTextForeground(text);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int height = getRowHeight();
    int y = 0;
    for (size_t row = GetVisibleRowsBegin(); row < GetVisibleRowsEnd(); ++row, y += height) {
        wxRect rect(0, y, client.x, height);
        if (rect.GetTop() > update.GetBottom())
            break;
        // Rows above the update area are skipped, but the loop header still advances y, so later
        // rows land in the right place.
        if (!rect.Intersects(update))
            continue;
        wxDCClipper clip(dc, rect);
        rect.Deflate(m_margins.x, m_margins.y);
        OnDrawItem(dc, rect, row);
    }
}

void CSymbolListCtrl::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const {
    const wxColour normalText = dc.GetTextForeground();
    for (int k = 0; k < m_columns; ++k) {
        // Must be the inverse of codeAt, or a click would select a different symbol from the one
        // drawn.
        const int code = static_cast<int>(row) * m_columns + k;
        const int left = rect.x + k * m_cellSize.x;
        const bool selected = code == m_selection;
        if (selected) {
            dc.SetBrush(wxBrush(m_selectionColour));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(left, rect.y, m_cellSize.x, rect.height);
            // The pen is restored at once because the cell divider below needs it; the text colour
            // is restored only after the symbol is drawn.
            dc.SetPen(wxPen(normalText, 1));
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
        }
        if (k > 0)
            dc.DrawLine(left, rect.y, left, rect.y + rect.height);
        // The last row can run past the last code: with 12 columns it covers 252 to 263, and the
        // eight cells after 255 stay blank.
        if (code >= m_firstCode && code <= m_lastCode) {
            const wxString symbol(static_cast<wxChar>(code));
            const wxSize extent = dc.GetTextExtent(symbol);
            dc.DrawText(symbol, left + (m_cellSize.x - extent.x) / 2,
                        rect.y + (m_cellSize.y - extent.y) / 2);
        }
        if (selected)
            dc.SetTextForeground(normalText);
    }
    const int bottom = rect.y + rect.height - 1;
    dc.DrawLine(rect.x, bottom, rect.x + rect.width, bottom);
}

void CSymbolListCtrl::sendEvent(wxEventType type, int code) {
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetInt(code);
    // Handlers run before this returns, so the selection must already be up to date when it is
    // called.
    GetEventHandler()->ProcessEvent(event);
}

// Clicks outside the codes or on the code already selected change nothing and send nothing.
void CSymbolListCtrl::selectFromPointer(int code) {
    if (code < m_firstCode || code > m_lastCode || code == m_selection)
        return;
    setSelection(code);
    Refresh();
    sendEvent(wxEVT_COMMAND_LISTBOX_SELECTED, code);
}

void CSymbolListCtrl::onLeftDown(wxMouseEvent& event) {
    SetFocus();
    selectFromPointer(codeAt(event.GetPosition()));
}

void CSymbolListCtrl::onLeftDoubleClick(wxMouseEvent& event) {
    const int code = codeAt(event.GetPosition());
    if (code < m_firstCode || code > m_lastCode)
        return;
    // The first click of a pair has normally selected the cell already, so the codes match and the
    // double click is reported. If the pointer moved to another cell in between, that cell is
    // merely selected.
    if (code == m_selection)
        sendEvent(wxEVT_COMMAND_LISTBOX_DOUBLECLICKED, code);
    else
        selectFromPointer(code);
}

}  // namespace graphics::components
