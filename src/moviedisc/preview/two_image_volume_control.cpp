// moviedisc/preview/two_image_volume_control.cpp
#include "moviedisc/preview/two_image_volume_control.h"

#include <wx/dc.h>

namespace moviedisc::wx::preview {

CTwoImageVolumeControl::CTwoImageVolumeControl(const SControlPosition& position,
                                               wxEvtHandler* handler, const wxBitmap& inactive,
                                               const wxBitmap& active, int leftInset,
                                               int rightInset)
    : CSliderControl(position, handler, kData, true), m_inactive(inactive, true),
      m_active(active, true) {
    setInsets(leftInset, rightInset);
    setTrackWidth(inactive.IsOk() ? inactive.GetWidth() : 0);
}

wxSize CTwoImageVolumeControl::getSize() { return m_inactive.getSize(); }

void CTwoImageVolumeControl::paint(const wxRect& area, wxDC& dc, unsigned char alpha) {
    if (getMaximum() == 0)
        return;
    const wxRect rect = getControlRect(area);
    const int fill = int((m_inactive.getSize().x - getRightInset() - getLeftInset()) *
                         (getValue() / getMaximum()));
    {
        wxDCClipper clip(dc, wxRect(rect.x, rect.y, getLeftInset() + fill, rect.height));
        m_active.draw(dc, rect.GetTopLeft(), alpha);
    }
    wxDCClipper clip(dc, wxRect(rect.x + getLeftInset() + fill, rect.y, rect.width, rect.height));
    m_inactive.draw(dc, rect.GetTopLeft(), alpha);
}

bool CTwoImageVolumeControl::pressAt(const wxSize& size, const wxPoint& point) {
    const bool wasDragging = isDragging();
    onMouseDown(wxRect(wxPoint(0, 0), size), point);
    return wasDragging != isDragging();
}

bool CTwoImageVolumeControl::releaseAt(const wxSize& size, const wxPoint& point) {
    onMouseUp(wxRect(wxPoint(0, 0), size), point);
    return false;
}

}  // namespace moviedisc::wx::preview
