// graphics/text_drawing.cpp: labels for editor controls.
#include "graphics/text_drawing.h"

#include <wx/dc.h>

namespace graphics {

void drawTextInRect(wxDC& dc, const wxString& text, const wxRect& rect, int alignment) {
    // Measures with the font already selected on the DC, so the caller must set it first.
    const wxSize extent = dc.GetTextExtent(text);
    if (extent.x >= rect.width || extent.y >= rect.height)
        return;
    const int y = int(rect.y + (rect.height - extent.y) * 0.5);
    int x = rect.x;
    // The alignment is compared as a whole value, so a combination of flags is placed at the left.
    if (alignment == wxALIGN_RIGHT)
        x = rect.x + rect.width - extent.x;
    else if (alignment == wxALIGN_CENTRE)
        x = int(rect.x + (rect.width - extent.x) * 0.5);
    dc.DrawText(text, x, y);
}

void drawTextWithFont(wxDC& dc, const wxString& text, bool marked, int x, int y) {
    const wxString label = marked ? text + "*" : text;
    dc.SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                      marked ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_LIGHT, false, "Arial"));
    dc.SetTextForeground(marked ? *wxRED : wxColour(128, 128, 128));
    // The font must be set before this, and the star is part of the measured text, so the box
    // encloses both. An extent of 40 by 12 gives a box of 44 by 13.
    const wxSize extent = dc.GetTextExtent(label);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x, y, extent.x + 4, extent.y + 1);
    dc.DrawText(label, x + 2, y + 1);
}

}  // namespace graphics
