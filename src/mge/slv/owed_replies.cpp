// mge/slv/owed_replies.cpp: owed acknowledgements and answers of the worker.
#include "mge/slv/owed_replies.h"

#include "mge/slv/ack_packet.h"
#include "mge/slv/function_call_packet.h"
#include "mge/slv/packet_io.h"
#include "mge/slv/slv_error.h"
#include "peru/cast.h"
#include "peru/i_pipe_client.h"

namespace mge::slv {

void COwedReplies::oweAck(peru::IPipeClient* pipe, const char* error) {
    push(pipe, {error, nullptr, false});
}

void COwedReplies::ask(peru::IPipeClient* pipe, const IDataPacket* question, const char* error,
                       bool* answer, bool resultOnly) {
    // Emptying the queue first means that at most one answer is owed at a time, and that the
    // previous answer is stored before the new question goes out.
    collect(pipe);
    writePacket(pipe, question);
    push(pipe, {error, answer, resultOnly});
}

void COwedReplies::push(peru::IPipeClient* pipe, const SOwed& owed) {
    m_owed.push_back(owed);
    // Counts only the entries that expect an answer, which lets `collectArrived` tell whether
    // reading early is worthwhile.
    if (owed.answer)
        ++m_answersOwed;
    if (m_owed.size() >= kMaxOwed)
        collect(pipe);
}

void COwedReplies::collect(peru::IPipeClient* pipe) {
    while (!m_owed.empty())
        readOldest(pipe);
}

void COwedReplies::collectArrived(peru::IPipeClient* pipe) {
    // Stops once no answer is owed, leaving later acknowledgements for `collect`. Available bytes
    // only show that a reply has begun; `readOldest` then reads the whole packet.
    while (m_answersOwed > 0 && pipe->bytesAvailable() > 0)
        readOldest(pipe);
}

void COwedReplies::readOldest(peru::IPipeClient* pipe) {
    // Copied, since `pop_front` destroys the element.
    const SOwed owed = m_owed.front();
    m_owed.pop_front();
    peru::P<IDataPacket> reply = readPacket(pipe);
    if (!owed.answer) {
        if (!isAckPacket(reply.get()))
            throw CSlvError(owed.error);
        return;
    }
    // Lowered before the checks, so a reply of the wrong kind still leaves the count in step with
    // the queue.
    --m_answersOwed;
    auto* result = peru::query<CFunctionCallPacket>(reply.get());
    if (!result || (owed.resultOnly && result->getFunctionId() != kFunctionResult))
        throw CSlvError(owed.error);
    *owed.answer = result->getIntParameter("intresult") != 0;
}

}  // namespace mge::slv
