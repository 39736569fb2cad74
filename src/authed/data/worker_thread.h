// authed/data/worker_thread.h: a toolkit thread with a cancel signal, the base
// of the authoring data's short-lived background threads.
#pragma once

#include <wx/thread.h>

#include "authed_data_export.h"
#include "peru/i_signal.h"
#include "peru/p.h"

namespace authed::data {

/// Made by a subclass with the thread kind it needs (a detached thread
/// deletes itself when its body returns). The cancel signal may be set,
/// reset and tested from any thread; the body tests it, without waiting, at
/// the points where stopping is cheap. The constructor raises the base
/// library's error when no signal can be made.
class AUTHED_DATA_EXPORT CWorkerThread : public wxThread {
public:
    explicit CWorkerThread(wxThreadKind kind);
    ~CWorkerThread() override;

    void resetCancel();
    /// Tests the signal without waiting.
    bool isCancelled();

protected:
    void setCancel();

private:
    peru::P<peru::ISignal> m_cancel;
};

}  // namespace authed::data
