// common/anvil/wx/event_target.h: a window's event handler as the write
// thread sees it: weakly held, so that a window destroyed during a burn
// gets nothing.
#pragma once

#include <memory>

#include <wx/event.h>
#include <wx/weakref.h>

#include "common/anvil/wx/project_write_event.h"
#include "common_anvil_wx_export.h"

namespace common::anvil::wx {

/// Made on the handler's (main) thread and owned by a shared pointer, which
/// the write thread shares. `post` from any thread: the event goes to the
/// main thread first, and only there is the handler looked at, so a handler
/// being destroyed meanwhile is never queued to (its weak reference is
/// cleared only after the toolkit has taken it off the list of handlers
/// with pending events).
class COMMON_ANVIL_WX_EXPORT CEventTarget : public std::enable_shared_from_this<CEventTarget> {
public:
    explicit CEventTarget(wxEvtHandler* handler);
    CEventTarget(const CEventTarget&) = delete;
    CEventTarget& operator=(const CEventTarget&) = delete;

    /// Hands a copy of `event` to the handler on the main thread; nothing
    /// when the handler is null or gone by then.
    void post(const CProjectWriteEvent& event);

private:
    wxWeakRef<wxEvtHandler> m_handler;  // used on the main thread only
};

}  // namespace common::anvil::wx
