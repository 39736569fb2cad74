// moviedisc/preview/control_overlay.cpp
#include "moviedisc/preview/control_overlay.h"

namespace moviedisc::wx::preview {

void CControlOverlay::addControl(peru::P<IControl> control) {
    if (control)
        m_controls.push_back(std::move(control));
}

void CControlOverlay::paint(const wxRect& area, wxDC& dc, unsigned char alpha) {
    for (const peru::P<IControl>& control : m_controls)
        if (control->isVisible())
            control->paint(area, dc, alpha);
}

void CControlOverlay::onMouseMove(const wxRect& area, const wxPoint& point, bool notifyAll) {
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
        if ((*it)->isVisible() && (*it)->onMouseMove(area, point) && !notifyAll)
            return;
}

void CControlOverlay::onMouseDown(const wxRect& area, const wxPoint& point) {
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
        if ((*it)->isVisible() && (*it)->onMouseDown(area, point))
            return;
}

void CControlOverlay::onMouseUp(const wxRect& area, const wxPoint& point) {
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
        if ((*it)->isVisible() && (*it)->onMouseUp(area, point))
            return;
}

}  // namespace moviedisc::wx::preview
