// mge/slv/owed_replies.h: the replies the worker has yet to read: acknowledgements of the
// notices it sent to the editor (time stamps, progress pictures, graph work) and answers to
// its abort questions.
#pragma once

#include <cstddef>
#include <deque>

#include "mge_slv_export.h"

namespace peru {
class IPipeClient;
}

namespace mge::slv {

class IDataPacket;

/// The worker does not wait for the editor's reply to a notice or to an abort question: its
/// graph thread goes on while the editor wakes, reads and answers, as it would in process,
/// where the call-back is a plain call. The replies are read oldest first: every one before the
/// worker's next exchange that waits (a new question, a result, an acknowledgement of its
/// own) and whenever `kMaxOwed` are owed, so the editor never waits on a full pipe; and those
/// that have arrived at any call-back while an answer is owed, so an abort takes effect a
/// moment after the editor gave it. The bytes on the pipe in each direction and their order
/// are those of exchanges that wait. Held by value beside the exchange lock it goes with (the
/// worker's application object); every call holds that lock. A reply of the wrong kind
/// raises `CSlvError` with the text given when it was owed; the pipe's errors pass.
class MGE_SLV_EXPORT COwedReplies {
public:
    static constexpr size_t kMaxOwed = 64;

    /// Owes the acknowledgement of a notice just written to `pipe`; `error` (a literal) is
    /// the text raised when its reply is something else.
    void oweAck(peru::IPipeClient* pipe, const char* error);
    /// Reads every owed reply (the previous question's answer among them), writes `question`
    /// and owes its answer: a call packet with "intresult" (the "result" call, function id 1,
    /// when `resultOnly`); `answer`, which outlives its reading, becomes true when
    /// "intresult" is not 0, else false.
    void ask(peru::IPipeClient* pipe, const IDataPacket* question, const char* error, bool* answer,
             bool resultOnly);
    /// Reads every owed reply.
    void collect(peru::IPipeClient* pipe);
    /// Reads the owed replies that have arrived, while an answer is among those owed.
    void collectArrived(peru::IPipeClient* pipe);
    size_t owed() const { return m_owed.size(); }

private:
    struct SOwed {
        const char* error;
        bool* answer;  // null for an acknowledgement
        bool resultOnly;
    };
    void push(peru::IPipeClient* pipe, const SOwed& owed);
    void readOldest(peru::IPipeClient* pipe);

    std::deque<SOwed> m_owed;
    size_t m_answersOwed = 0;
};

}  // namespace mge::slv
