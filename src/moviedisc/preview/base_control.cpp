// moviedisc/preview/base_control.cpp
#include "moviedisc/preview/base_control.h"

#include "moviedisc/preview/control_event.h"

namespace moviedisc::wx::preview {

namespace {

/// One axis of the control rectangle: offset from the area's edge.
int placeOnAxis(double position, int areaLength, int controlLength) {
    if (position >= 1)
        return int(position);
    const double anchor = areaLength * position;
    const int half = controlLength / 2;
    if (anchor - half < 0)
        return int(anchor);
    if (anchor + half > areaLength)
        return areaLength - controlLength;
    return int(anchor - half);
}

}  // namespace

CBaseControl::CBaseControl(const SControlPosition& position) : m_position(position) {}

wxRect CBaseControl::getControlRect(const wxRect& area) {
    const wxSize size = getSize();
    return wxRect(area.x + placeOnAxis(m_position.x, area.width, size.x),
                  area.y + placeOnAxis(m_position.y, area.height, size.y), size.x, size.y);
}

void CBaseControl::post(wxEvtHandler* handler, int data, double value) {
    if (!handler)
        return;
    CwxControlEvent event(peru::P<IControl>(this), data);
    event.setValue(value);
    handler->AddPendingEvent(event);
}

}  // namespace moviedisc::wx::preview
