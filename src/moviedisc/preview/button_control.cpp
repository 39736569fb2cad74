// moviedisc/preview/button_control.cpp
#include "moviedisc/preview/button_control.h"

#include <wx/cursor.h>
#include <wx/window.h>

namespace moviedisc::wx::preview {

CButtonControl::CButtonControl(const SControlPosition& position, wxBitmap* normal, wxBitmap* hover,
                               bool ownsPictures, wxEvtHandler* handler, int data)
    : CHoverImageControl(position, 200, normal, hover, ownsPictures), m_handler(handler),
      m_data(data) {}

void CButtonControl::setCursor(int cursor) {
    // The cursor belongs to the host window; a host that is no window keeps its own.
    if (auto* window = dynamic_cast<wxWindow*>(m_handler))
        window->SetCursor(wxCursor(wxStockCursor(cursor)));
}

bool CButtonControl::onMouseMove(const wxRect& area, const wxPoint& point) {
    const bool wasHovered = isHovered();
    const bool inside = trackHover(area, point);
    if (inside)
        setCursor(wxCURSOR_HAND);
    else if (wasHovered)
        setCursor(wxCURSOR_ARROW);
    return inside;
}

bool CButtonControl::onMouseDown(const wxRect& area, const wxPoint& point) {
    if (!getControlRect(area).Contains(point))
        return false;
    post(m_handler, m_data, 0);
    return true;
}

}  // namespace moviedisc::wx::preview
