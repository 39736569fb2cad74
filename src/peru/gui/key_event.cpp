// peru/gui/key_event.cpp: the stored fields.
#include "peru/gui/key_event.h"

namespace peru::gui {

// Stores at construction whether the key went up and its key code, and hands both back unchanged
// through the getters.
CKeyEvent::CKeyEvent(IBase* source, bool released, int32_t keyCode)
    : CEventBase(source), m_released(released), m_keyCode(keyCode) {}

CKeyEvent::~CKeyEvent() = default;

bool CKeyEvent::isReleased() { return m_released; }

int32_t CKeyEvent::getKeyCode() { return m_keyCode; }

}  // namespace peru::gui
