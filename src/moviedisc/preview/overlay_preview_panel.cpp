// moviedisc/preview/overlay_preview_panel.cpp
#include "moviedisc/preview/overlay_preview_panel.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/event.h>

#include "peru/tick_count.h"

namespace moviedisc::wx::preview {

CwxOverlayPreviewPanel::CwxOverlayPreviewPanel(wxWindow* parent, wxWindowID id,
                                               const SPlayerServices* services)
    : CwxPreviewPanel(parent, id, services), m_overlay(peru::newObject<CControlOverlay>()) {
    Bind(wxEVT_LEFT_DOWN, &CwxOverlayPreviewPanel::onLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CwxOverlayPreviewPanel::onLeftUp, this);
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) { onMouseMove(event); });
}

CwxOverlayPreviewPanel::~CwxOverlayPreviewPanel() = default;

wxPoint CwxOverlayPreviewPanel::innerPoint(const wxMouseEvent& event) const {
    return event.GetPosition() - wxPoint(getBorder(), getBorder());
}

wxRect CwxOverlayPreviewPanel::overlayArea() const {
    return wxRect(wxPoint(0, 0), getInnerArea().GetSize());
}

void CwxOverlayPreviewPanel::tookInput() {
    m_lastInput = peru::getTickCount();
    redrawOverlay();
}

void CwxOverlayPreviewPanel::onLeftDown(wxMouseEvent& event) {
    m_overlay->onMouseDown(overlayArea(), innerPoint(event));
    tookInput();
    event.Skip();
}

void CwxOverlayPreviewPanel::onLeftUp(wxMouseEvent& event) {
    m_overlay->onMouseUp(overlayArea(), innerPoint(event));
    tookInput();
    event.Skip();
}

void CwxOverlayPreviewPanel::onMouseMove(wxMouseEvent& event) {
    m_overlay->onMouseMove(overlayArea(), innerPoint(event), true);
    tookInput();
    event.Skip();
}

void CwxOverlayPreviewPanel::onMouseCrossing(wxMouseEvent& event) {
    CwxPreviewPanel::onMouseCrossing(event);
    const bool entering = event.GetEventType() == wxEVT_ENTER_WINDOW;
    if (entering != m_mouseInside) {
        m_fadeStart = peru::getTickCount();
        m_fading = true;
        m_mouseInside = entering;
    }
    // No control stays highlighted once the mouse is gone.
    if (!entering)
        m_overlay->onMouseMove(overlayArea(), wxPoint(-1, -1), true);
    tookInput();
}

void CwxOverlayPreviewPanel::onSize(wxSizeEvent& event) {
    CwxPreviewPanel::onSize(event);
    m_lastSize = event.GetSize();
}

void CwxOverlayPreviewPanel::onPlaybackEnded() {}

void CwxOverlayPreviewPanel::setControlsAlwaysVisible(bool visible) { m_alwaysVisible = visible; }

void CwxOverlayPreviewPanel::paintCaption(wxDC& dc, const wxRect& area) {
    CwxPreviewPanel::paintCaption(dc, area);
    if (!m_alwaysVisible && !isStopped())
        return;
    const wxPoint origin = dc.GetDeviceOrigin();
    dc.SetDeviceOrigin(origin.x + area.x, origin.y + area.y);
    m_overlay->paint(wxRect(0, 0, area.width, area.height), dc, 255);
    dc.SetDeviceOrigin(origin.x, origin.y);
}

void CwxOverlayPreviewPanel::paintOverlay(wxDC& dc, const wxRect& area) {
    // Stopped or paused, the player presents only on request: each step of a fade asks for the
    // next, and the request made at its end brings its last step.
    if (peru::ticksBetween(m_lastInput, peru::getTickCount()) <= kFadeMs)
        redrawOverlay();
    const bool hideable = !m_alwaysVisible && !isStopped();
    if (hideable && m_fading) {
        const double x = double(peru::ticksBetween(m_fadeStart, peru::getTickCount())) / kFadeMs;
        if (x >= 1) {
            m_fading = false;
        } else {
            const double alpha = (m_mouseInside ? x : 1 - x) * 255;
            m_overlay->paint(area, dc, static_cast<unsigned char>(std::clamp(alpha, 0.0, 255.0)));
        }
    }
    if (hideable && (!m_mouseInside || m_fading))
        return;
    m_overlay->paint(wxRect(0, 0, area.width, area.height), dc, 255);
}

}  // namespace moviedisc::wx::preview
