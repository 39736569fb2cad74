// peru/gui/mouse_move_event.cpp: the stored fields.
#include "peru/gui/mouse_move_event.h"

namespace peru::gui {

// Keeps a copy of the point given at construction, while the source goes to the base class.
CMouseMoveEvent::CMouseMoveEvent(IBase* source, const CPoint& position)
    : CEventBase(source), m_position(position) {}

CMouseMoveEvent::~CMouseMoveEvent() = default;

CPoint CMouseMoveEvent::getPosition() { return m_position; }

}  // namespace peru::gui
