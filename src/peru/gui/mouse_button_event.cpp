// peru/gui/mouse_button_event.cpp: the stored fields.
#include "peru/gui/mouse_button_event.h"

namespace peru::gui {

// Keeps the action, button and position given at construction and hands them back as they came,
// with the numbers unchecked; the source goes to the base class.
CMouseButtonEvent::CMouseButtonEvent(IBase* source, int32_t action, int32_t button,
                                     const CPoint& position)
    : CEventBase(source), m_action(action), m_button(button), m_position(position) {}

CMouseButtonEvent::~CMouseButtonEvent() = default;

int32_t CMouseButtonEvent::getAction() { return m_action; }

int32_t CMouseButtonEvent::getButton() { return m_button; }

CPoint CMouseButtonEvent::getPosition() { return m_position; }

}  // namespace peru::gui
