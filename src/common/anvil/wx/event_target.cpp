// common/anvil/wx/event_target.cpp
#include "common/anvil/wx/event_target.h"

namespace common::anvil::wx {

CEventTarget::CEventTarget(wxEvtHandler* handler) : m_handler(m_lock) { m_handler = handler; }

CEventTarget::~CEventTarget() {
    std::lock_guard<std::mutex> locked(m_lock);
    m_handler.Release();
}

void CEventTarget::post(const CProjectWriteEvent& event) {
    std::lock_guard<std::mutex> locked(m_lock);
    if (wxEvtHandler* handler = m_handler.get())
        handler->AddPendingEvent(event);
}

void CEventTarget::CGuardedRef::OnObjectDestroy() {
    std::lock_guard<std::mutex> locked(m_lock);
    wxWeakRef<wxEvtHandler>::OnObjectDestroy();
}

}  // namespace common::anvil::wx
