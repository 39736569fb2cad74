// med/timeline/track_list_box_button.cpp: timeline buttons and their layout.
#include "med/timeline/track_list_box_button.h"

#include <wx/dc.h>
#include <wx/event.h>
#include <wx/window.h>

namespace med {

CTrackListBoxButton::CTrackListBoxButton(wxEvtHandler* handler, int commandId,
                                         const wxBitmap& normal, const wxBitmap& hover)
    : m_handler(handler), m_commandId(commandId), m_normal(normal), m_hover(hover) {}

CTrackListBoxButton::~CTrackListBoxButton() = default;

// Both edges count as inside, so a button at x 10 with width 20 is hit from 10 through 30. With no
// spacing, neighbours share that column and the one added first gets it.
bool CTrackListBoxButton::hitTest(const wxPoint& point) const {
    return m_rect.x <= point.x && point.x <= m_rect.x + m_rect.width && m_rect.y <= point.y &&
           point.y <= m_rect.y + m_rect.height;
}

void CTrackListBoxButton::paint(wxDC& dc) { dc.DrawBitmap(m_normal, m_rect.GetTopLeft(), true); }

void CTrackListBoxButton::paintHover(wxDC& dc) {
    dc.DrawBitmap(m_hover, m_rect.GetTopLeft(), true);
}

void CTrackListBoxButton::click() {
    // QueueEvent takes ownership of the event, so nothing is deleted here. The handler sees the
    // command later, from its event loop, not before click returns.
    if (m_handler)
        m_handler->QueueEvent(new wxCommandEvent(wxEVT_MENU, m_commandId));
}

CTrackListBoxButtonControls::CTrackListBoxButtonControls(wxWindow* box) : m_box(box) {}

CTrackListBoxButtonControls::~CTrackListBoxButtonControls() = default;

void CTrackListBoxButtonControls::addButton(ITrackListBoxButtonControl* button) {
    m_buttons.emplace_back(button);
}

void CTrackListBoxButtonControls::layout(const wxSize& size) {
    // x is the right edge for the next button. With a size of 200 by 50, buttons of 20 by 10 and
    // spacing 5, the first goes to (180, 40) and the second to (155, 40).
    int x = size.x;
    for (const auto& button : m_buttons) {
        const wxSize extent = button->getSize();
        button->setRect(wxRect(x - extent.x, size.y - extent.y, extent.x, extent.y));
        x -= extent.x + m_spacing;
    }
}

void CTrackListBoxButtonControls::paint(wxDC& dc) {
    for (const auto& button : m_buttons)
        button->paint(dc);
    if (m_hovered)
        m_hovered->paintHover(dc);
}

bool CTrackListBoxButtonControls::onMouseMove(const wxPoint& point) {
    for (const auto& button : m_buttons) {
        if (button->hitTest(point)) {
            m_hovered = button;
            if (m_box)
                m_box->Refresh(true);
            return true;
        }
    }
    m_hovered = nullptr;
    if (m_box)
        m_box->Refresh(true);
    return false;
}

void CTrackListBoxButtonControls::onClick(const wxPoint& point) {
    for (const auto& button : m_buttons) {
        // Tests the point itself in the same order as onMouseMove, so a click does not depend on
        // an earlier mouse move having set m_hovered.
        if (button->hitTest(point)) {
            button->click();
            return;
        }
    }
}

}  // namespace med
