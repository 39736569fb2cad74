// mge/slv/notice_acks.h: the acknowledgements the worker has yet to read for the notices it
// sent to the editor (time stamps, progress pictures, graph work).
#pragma once

#include <deque>

#include "mge_slv_export.h"

namespace peru {
class IPipeClient;
}

namespace mge::slv {

/// A notice the worker sends does not wait for the editor's acknowledgement, as the call-back
/// in process does not: the acknowledgements are read, oldest first, before the worker's
/// next exchange that waits for a reply (a question, a result, an acknowledgement of its
/// own) and whenever `kMaxOwed` are owed, so the editor never waits on a full pipe. The
/// bytes on the pipe and their order are those of a notice that waits. Held by value beside
/// the exchange lock it goes with (the worker's application object); every call holds that
/// lock. `collect` raises `CSlvError` with the notice's text for a reply that is no
/// acknowledgement, and passes the pipe's errors.
class MGE_SLV_EXPORT CNoticeAcks {
public:
    static constexpr size_t kMaxOwed = 64;

    /// Counts the acknowledgement of a notice just written to `pipe`; `error` (a literal) is
    /// the text raised when its reply is something else.
    void owe(peru::IPipeClient* pipe, const char* error);
    /// Reads every owed acknowledgement.
    void collect(peru::IPipeClient* pipe);
    size_t owed() const { return m_owed.size(); }

private:
    std::deque<const char*> m_owed;
};

}  // namespace mge::slv
