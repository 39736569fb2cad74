// common/anvil/wx/project_write_event.cpp
#include "common/anvil/wx/project_write_event.h"

namespace common::anvil::wx {

const wxEventType EVT_PROJECT_WRITE_PROGRESS = wxNewEventType();
const wxEventType EVT_PROJECT_WRITE_STARTED = wxNewEventType();
const wxEventType EVT_PROJECT_WRITE_FINISHED = wxNewEventType();

CProjectWriteEvent::CProjectWriteEvent(wxEventType type, int32_t phase, double progress,
                                       bool success, bool cancelled)
    : wxNotifyEvent(type, 0), m_phase(phase), m_progress(progress), m_success(success),
      m_cancelled(cancelled) {}

}  // namespace common::anvil::wx
