// common/anvil/wx/event_target.cpp
#include "common/anvil/wx/event_target.h"

#include <wx/app.h>

namespace common::anvil::wx {

CEventTarget::CEventTarget(wxEvtHandler* handler) : m_handler(handler) {}

void CEventTarget::post(const CProjectWriteEvent& event) {
    if (!wxTheApp)
        return;
    wxTheApp->CallAfter([target = shared_from_this(), copy = event]() mutable {
        if (wxEvtHandler* handler = target->m_handler.get())
            handler->ProcessEvent(copy);
    });
}

}  // namespace common::anvil::wx
