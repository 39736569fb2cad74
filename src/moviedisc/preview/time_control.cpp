// moviedisc/preview/time_control.cpp
#include "moviedisc/preview/time_control.h"

#include <wx/dcmemory.h>

namespace moviedisc::wx::preview {

wxString formatPreviewTime(double seconds, bool withMilliseconds) {
    const int whole = int(seconds);
    if (withMilliseconds)
        return wxString::Format("%0.2d:%0.2d.%0.3d", whole / 60, whole % 60,
                                int(seconds * 1000) % 1000);
    return wxString::Format("%0.2d:%0.2d", whole / 60, whole % 60);
}

CTimeControl::CTimeControl(const SControlPosition& position, const wxFont& font,
                           const wxColour& colour)
    : CBaseControl(position), m_font(font), m_colour(colour) {
    wxMemoryDC dc;
    dc.SetFont(m_font);
    m_plainSize = dc.GetTextExtent(formatPreviewTime(0, false));
    m_millisecondsSize = dc.GetTextExtent(formatPreviewTime(0, true));
}

void CTimeControl::paint(const wxRect& area, wxDC& dc, unsigned char alpha) {
    dc.SetFont(m_font);
    dc.SetTextForeground(wxColour(m_colour.Red(), m_colour.Green(), m_colour.Blue(), alpha));
    dc.DrawText(formatPreviewTime(m_time, m_showMilliseconds), getControlRect(area).GetTopLeft());
}

}  // namespace moviedisc::wx::preview
