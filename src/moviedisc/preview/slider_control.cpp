// moviedisc/preview/slider_control.cpp
#include "moviedisc/preview/slider_control.h"

#include <algorithm>

namespace moviedisc::wx::preview {

CSliderControl::CSliderControl(const SControlPosition& position, wxEvtHandler* handler, int data,
                               bool liveDrag)
    : CBaseControl(position), m_handler(handler), m_data(data), m_liveDrag(liveDrag) {}

double CSliderControl::valueAtPoint(const wxRect& area, const wxPoint& point) {
    const wxRect rect = getControlRect(area);
    const int span = m_trackWidth - m_leftInset - m_rightInset;
    if (span <= 0)  // a track no wider than its insets has one value
        return 0;
    const double value = double(point.x - rect.x - m_leftInset) / span * m_maximum;
    return std::clamp(value, 0.0, std::max(0.0, double(m_maximum)));
}

bool CSliderControl::startDrag() {
    const bool changed = !m_dragging;
    m_dragging = true;
    return changed;
}

bool CSliderControl::onMouseDown(const wxRect& area, const wxPoint& point) {
    if (!getControlRect(area).Contains(point))
        return false;
    post(m_handler, m_data, valueAtPoint(area, point));
    startDrag();
    return true;
}

bool CSliderControl::onMouseMove(const wxRect& area, const wxPoint& point) {
    if (!getControlRect(area).Contains(point))
        return false;  // the drag stays on outside
    if (m_dragging && m_liveDrag)
        post(m_handler, m_data, valueAtPoint(area, point));
    return true;
}

bool CSliderControl::onMouseUp(const wxRect&, const wxPoint&) {
    endDrag();
    return false;
}

}  // namespace moviedisc::wx::preview
