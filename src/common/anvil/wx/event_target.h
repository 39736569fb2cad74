// common/anvil/wx/event_target.h: a window's event handler as the write
// thread sees it: weakly held, so that a window destroyed during a burn
// gets nothing.
#pragma once

#include <mutex>

#include <wx/event.h>
#include <wx/weakref.h>

#include "common/anvil/wx/project_write_event.h"
#include "common_anvil_wx_export.h"

namespace common::anvil::wx {

/// Made on the caller's thread, shared with the write thread. `post` from
/// any thread; the handler's destruction (on its own thread) waits for a
/// post in progress and clears the reference.
class COMMON_ANVIL_WX_EXPORT CEventTarget {
public:
    explicit CEventTarget(wxEvtHandler* handler);
    ~CEventTarget();
    CEventTarget(const CEventTarget&) = delete;
    CEventTarget& operator=(const CEventTarget&) = delete;

    /// Queues a copy of `event`; nothing when the handler is null or gone.
    void post(const CProjectWriteEvent& event);

private:
    class CGuardedRef : public wxWeakRef<wxEvtHandler> {
    public:
        explicit CGuardedRef(std::mutex& lock) : m_lock(lock) {}
        using wxWeakRef<wxEvtHandler>::operator=;
        void OnObjectDestroy() override;

    private:
        std::mutex& m_lock;
    };

    std::mutex m_lock;  // guards m_handler against the handler's destruction
    CGuardedRef m_handler;
};

}  // namespace common::anvil::wx
