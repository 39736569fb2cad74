// peru/gui/mouse_wheel_event.cpp: the stored fields.
#include "peru/gui/mouse_wheel_event.h"

namespace peru::gui {

// Keeps the delta, flags and position given at construction and hands them back without scaling or
// decoding, so their meaning is up to sender and listener.
CMouseWheelEvent::CMouseWheelEvent(IBase* source, double delta, int32_t flags,
                                   const CPoint& position)
    : CEventBase(source), m_delta(delta), m_flags(flags), m_position(position) {}

CMouseWheelEvent::~CMouseWheelEvent() = default;

double CMouseWheelEvent::getDelta() { return m_delta; }

int32_t CMouseWheelEvent::getFlags() { return m_flags; }

CPoint CMouseWheelEvent::getPosition() { return m_position; }

}  // namespace peru::gui
