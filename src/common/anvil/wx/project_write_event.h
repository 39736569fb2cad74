// common/anvil/wx/project_write_event.h: the events a project write posts:
// started, progress, finished.
#pragma once

#include <cstdint>

#include <wx/event.h>

#include "common_anvil_wx_export.h"

namespace common::anvil::wx {

/// Posted (copied) by the write thread to the caller's handler; id 0.
class COMMON_ANVIL_WX_EXPORT CProjectWriteEvent : public wxNotifyEvent {
public:
    explicit CProjectWriteEvent(wxEventType type = wxEVT_NULL, int32_t phase = -1,
                                double progress = 0.0, bool success = false,
                                bool cancelled = false);

    wxEvent* Clone() const override { return new CProjectWriteEvent(*this); }

    /// The library's phase; -1 for start and finish.
    int32_t getPhase() const { return m_phase; }
    /// 0..1 within the phase; 1.0 on start, 3.0 on finish.
    double getProgress() const { return m_progress; }
    bool isSuccess() const { return m_success; }
    bool isCancelled() const { return m_cancelled; }

private:
    int32_t m_phase;
    double m_progress;
    bool m_success;
    bool m_cancelled;
};

COMMON_ANVIL_WX_EXPORT extern const wxEventType EVT_PROJECT_WRITE_PROGRESS;
COMMON_ANVIL_WX_EXPORT extern const wxEventType EVT_PROJECT_WRITE_STARTED;
COMMON_ANVIL_WX_EXPORT extern const wxEventType EVT_PROJECT_WRITE_FINISHED;

}  // namespace common::anvil::wx
