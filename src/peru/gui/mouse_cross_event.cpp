// peru/gui/mouse_cross_event.cpp: the stored fields.
#include "peru/gui/mouse_cross_event.h"

namespace peru::gui {

// Passes the source to the base class and answers the flag given at construction for the event's
// lifetime.
CMouseCrossEvent::CMouseCrossEvent(IBase* source, bool left) : CEventBase(source), m_left(left) {}

CMouseCrossEvent::~CMouseCrossEvent() = default;

bool CMouseCrossEvent::hasLeft() { return m_left; }

}  // namespace peru::gui
