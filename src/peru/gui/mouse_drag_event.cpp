// peru/gui/mouse_drag_event.cpp: the stored fields.
#include "peru/gui/mouse_drag_event.h"

namespace peru::gui {

// Keeps copies of the press point, the current point and the button, so a listener reads the same
// drag step however far the drag has moved on; the source goes to the base class.
CMouseDragEvent::CMouseDragEvent(IBase* source, const CPoint& startPosition, const CPoint& position,
                                 int32_t button)
    : CEventBase(source), m_startPosition(startPosition), m_position(position), m_button(button) {}

CMouseDragEvent::~CMouseDragEvent() = default;

CPoint CMouseDragEvent::getStartPosition() { return m_startPosition; }

CPoint CMouseDragEvent::getPosition() { return m_position; }

int32_t CMouseDragEvent::getButton() { return m_button; }

}  // namespace peru::gui
