// common/anvil/wx/anvil_fixture.h: virtual drives for the burning wrapper's
// tests (the disc library's own fixture), wxBase started once (the editor
// tests' environment), and a handler that collects the write events.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/event.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "common/anvil/wx/i_project_writer.h"
#include "common/anvil/wx/project_write_event.h"
#include "med/wx_base_environment.h"
#include "platform/dskb/virtual_drives.h"

namespace anvil_test {

/// Collects the three kinds of write event in the order they arrive.
class CEventLog : public wxEvtHandler {
public:
    CEventLog() {
        using common::anvil::wx::CProjectWriteEvent;
        for (wxEventType type : {common::anvil::wx::EVT_PROJECT_WRITE_STARTED,
                                 common::anvil::wx::EVT_PROJECT_WRITE_PROGRESS,
                                 common::anvil::wx::EVT_PROJECT_WRITE_FINISHED})
            Connect(type, wxEventHandler(CEventLog::onEvent));
    }
    void onEvent(wxEvent& event) {
        events.push_back(static_cast<common::anvil::wx::CProjectWriteEvent&>(event));
    }
    /// Delivers every queued event through the application's list of
    /// handlers with pending events.
    void deliver() {
        for (size_t before = SIZE_MAX; before != events.size();) {
            before = events.size();
            wxTheApp->ProcessPendingEvents();
        }
    }
    std::vector<common::anvil::wx::CProjectWriteEvent> events;
};

/// Waits (up to a minute) for the writer to finish, then delivers the
/// queued events.
inline bool waitUntilFinished(common::anvil::wx::IProjectWriter& writer, CEventLog* handler) {
    for (int i = 0; i < 6000 && !writer.isFinished(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The thread deletes itself after setting the signal; give it a moment.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (handler)
        handler->deliver();
    return writer.isFinished();
}

}  // namespace anvil_test
