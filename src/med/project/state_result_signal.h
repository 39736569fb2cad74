// med/project/state_result_signal.h: the hand-over between a load or save thread and the
// main thread: the worker stores its result text or a copy of its error, then sets
// the "finished" signal; the main thread dispatches events until it is set.
#pragma once

#include <wx/string.h>

#include "med/core/error.h"
#include "peru/i_signal.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

/// Made with `createStateResultSignal`, held by the worker and the main thread. The
/// worker writes the text and the error before `setFinished`; the main thread reads
/// them only after `isFinished` answered true (the signal orders the two). Raises
/// nothing.
class MED_EXPORT CStateResultSignal : public peru::CObject {
public:
    CStateResultSignal();
    ~CStateResultSignal() override;

    /// Whether the worker finished, without waiting.
    bool isFinished() const;
    /// Waits up to `milliseconds` for the worker; true when it finished.
    bool waitFinished(int milliseconds) const;
    void setFinished();

    bool hasError() const { return m_hasError; }
    /// Keeps a copy of `error`.
    void setError(const CError& error);
    /// A copy of the worker's error; throwing it raises it again on this thread.
    CError getError() const { return m_error; }

    wxString getText() const { return m_text; }
    /// Keeps a copy that shares no buffer with `text`.
    void setText(const wxString& text) { m_text = text.Clone(); }

private:
    wxString m_text;
    peru::P<peru::ISignal> m_finished;
    CError m_error;
    bool m_hasError = false;
};

MED_EXPORT peru::P<CStateResultSignal> createStateResultSignal();

/// Dispatches the main thread's events until `result` is finished, waiting 10 ms on
/// the signal between rounds so that the main thread does not spin. Main thread.
MED_EXPORT void waitForWorker(const CStateResultSignal& result);

}  // namespace med
