/*
 * Carries a borrowed sender and payload through wx event dispatch; a clone shares both pointers.
 */
#include "graphics/components/notify_event.h"

namespace graphics::components {

CNotifyEvent::CNotifyEvent(int id, peru::IBase* payload)
    : wxEvent(id, wxEVT_NULL), m_payload(payload) {}

wxEvent* CNotifyEvent::Clone() const {
    auto* copy = new CNotifyEvent(0, m_payload);
    copy->m_sender = m_sender;
    return copy;
}

}  // namespace graphics::components
