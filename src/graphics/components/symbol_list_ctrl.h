// graphics/components/symbol_list_ctrl.h: the symbol picker's scrolling grid
// of character cells.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/vscroll.h>

#include "graphics_components_export.h"

namespace graphics::components {

/// Rows of 40 x 40 cells showing the codes 0..255, or 0..0xFFFF in Unicode
/// mode; row r, column k shows code r x columns + k. A click selects a code
/// and sends `wxEVT_COMMAND_LISTBOX_SELECTED` with it; a double click on the
/// selected code sends `wxEVT_COMMAND_LISTBOX_DOUBLECLICKED`. Only visible
/// rows are painted, into a backing bitmap kept between paints. A window
/// owned by its parent; main thread only; raises nothing.
class GRAPHICS_COMPONENTS_EXPORT CSymbolListCtrl : public wxVScrolledWindow {
public:
    CSymbolListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = 0,
                    const wxString& name = wxString::FromAscii("symbolList"));
    ~CSymbolListCtrl() override;

    void setUnicode(bool unicode);
    bool isUnicode() const { return m_unicode; }
    /// -1 selects nothing; otherwise the code's row is brought into view.
    void setSelection(int code);
    int getSelection() const { return m_selection; }
    int getFirstCode() const { return m_firstCode; }
    int getLastCode() const { return m_lastCode; }
    int getColumns() const { return m_columns; }
    int getRowHeight() const;
    bool SetFont(const wxFont& font) override;

    /// The code under a client point (it may lie outside the codes).
    int codeAt(const wxPoint& point) const;
    /// Paints the visible rows into `dc` (the paint handler's work).
    void paintRows(wxDC& dc, const wxRect& update);

    static wxVisualAttributes GetClassDefaultAttributes(wxWindowVariant variant = wxWINDOW_VARIANT_NORMAL);
    wxVisualAttributes GetDefaultAttributes() const override { return GetClassDefaultAttributes(); }

protected:
    wxCoord OnGetRowHeight(size_t row) const override;
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const;

private:
    void layoutGrid(bool scrollToSelection);
    void onPaint(wxPaintEvent& event);
    void onSize(wxSizeEvent& event);
    void onLeftDown(wxMouseEvent& event);
    void onLeftDoubleClick(wxMouseEvent& event);
    void sendEvent(wxEventType type, int code);
    void selectFromPointer(int code);

    int m_selection = -1;
    wxPoint m_margins{0, 0};
    wxColour m_selectionColour;
    std::unique_ptr<wxBitmap> m_backing;
    wxSize m_cellSize{40, 40};
    int m_firstCode = 0;
    int m_lastCode = 255;
    int m_columns = 0;
    bool m_unicode = false;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace graphics::components
