// moviedisc/preview/hover_image_control.cpp
#include "moviedisc/preview/hover_image_control.h"

#include <algorithm>

#include "peru/tick_count.h"

namespace moviedisc::wx::preview {

namespace {

wxBitmap copyOf(const wxBitmap* picture) { return picture ? *picture : wxBitmap(); }

}  // namespace

CHoverImageControl::CHoverImageControl(const SControlPosition& position, int fadeMilliseconds,
                                       wxBitmap* normal, wxBitmap* hover, bool ownsPictures)
    : CBaseControl(position), m_ownedNormal(ownsPictures ? normal : nullptr),
      m_ownedHover(ownsPictures ? hover : nullptr), m_normal(copyOf(normal), false),
      m_hover(copyOf(hover), false), m_fadingHover(copyOf(hover), true),
      m_fadeMilliseconds(uint32_t(std::max(1, fadeMilliseconds))) {}

CHoverImageControl::~CHoverImageControl() = default;

wxSize CHoverImageControl::getSize() { return m_normal.getSize(); }

bool CHoverImageControl::trackHover(const wxRect& area, const wxPoint& point) {
    const bool inside = getControlRect(area).Contains(point);
    if (inside != m_hovered) {
        m_fadeStart = peru::getTickCount();
        m_fading = true;
        m_hovered = inside;
    }
    return inside;
}

bool CHoverImageControl::onMouseMove(const wxRect& area, const wxPoint& point) {
    trackHover(area, point);
    return false;
}

void CHoverImageControl::paint(const wxRect& area, wxDC& dc, unsigned char alpha) {
    const wxPoint origin = getControlRect(area).GetTopLeft();
    m_normal.draw(dc, origin, alpha);
    if (m_fading) {
        const double f =
            double(peru::ticksBetween(m_fadeStart, peru::getTickCount())) / m_fadeMilliseconds;
        if (f < 1) {
            const int fade = int((m_hovered ? f : 1 - f) * 255);
            m_fadingHover.draw(dc, origin, static_cast<unsigned char>(std::min<int>(fade, alpha)));
            return;
        }
        m_fading = false;
    }
    if (m_hovered)
        m_hover.draw(dc, origin, alpha);
}

}  // namespace moviedisc::wx::preview
