// mge/slv/boxed_process_listener.cpp: call-backs 14 to 16 of the worker.
#include "mge/slv/boxed_process_listener.h"

#include <cmath>
#include <utility>

#include "mge/slv/function_call_packet.h"
#include "mge/slv/owed_replies.h"
#include "mge/slv/packet_io.h"
#include "moviedisc/kvrstatus/i_rgb_image.h"
#include "moviedisc/kvrstatus/i_yuv420_image.h"
#include "peru/cast.h"
#include "peru/i_pipe_out_stream.h"

namespace mge::slv {

// Forwards the progress calls of a graph in the worker to the editor as packets, without waiting
// for the replies. Each packet carries the three ids from newCall, and the reply it calls for is
// booked in the shared COwedReplies. Writing and booking happen under one lock, so the order of
// the booked replies matches the order of the packets on the pipe.
CBoxedProcessListener::CBoxedProcessListener(int32_t listenerId, int32_t builderHandle,
                                             int32_t encoderHandle, peru::P<peru::IPipeClient> pipe,
                                             std::recursive_mutex* lock, COwedReplies* replies)
    : m_listenerId(listenerId), m_builderHandle(builderHandle), m_encoderHandle(encoderHandle),
      m_lock(lock), m_replies(replies), m_pipe(std::move(pipe)) {}

CBoxedProcessListener::~CBoxedProcessListener() = default;

peru::P<CFunctionCallPacket> CBoxedProcessListener::newCall(int32_t id) const {
    peru::P<CFunctionCallPacket> call = peru::newObject<CFunctionCallPacket>(id);
    call->setIntParameter("graphbuilderhandle", m_builderHandle);
    call->setIntParameter("encoderhandle", m_encoderHandle);
    call->setIntParameter("encoderlistenerid", m_listenerId);
    return call;
}

void CBoxedProcessListener::onProgressTimestamp(kvr_node_s*, double time) {
    // Moves in either direction count, and a move of exactly 1.0 is dropped: after 5.0, 6.0 is
    // held back and 6.1 is sent. As the last value starts at -1.0, a first time of 0.0 is not
    // sent. The negated test also drops a NaN.
    if (!(std::fabs(time - m_lastTimestamp) > 1.0))
        return;
    m_lastTimestamp = time;
    peru::P<CFunctionCallPacket> call = newCall(kFunctionProgressTimestamp);
    call->setDoubleParameter("timestamp", time);
    std::lock_guard<std::recursive_mutex> exchange(*m_lock);
    writePacket(m_pipe.get(), call.get());
    m_replies->oweAck(m_pipe.get(), "onProgressTimestamp, no ack packet returned");
}

void CBoxedProcessListener::onProgressPicture(::moviedisc::kvrstatus::IImage* image) {
    peru::P<CFunctionCallPacket> call = newCall(kFunctionProgressPicture);
    std::lock_guard<std::recursive_mutex> exchange(*m_lock);
    bool known = false;
    if (peru::query<::moviedisc::kvrstatus::IYUV420Image>(image)) {
        call->setParameter("imagetype", "IYUV420Image");
        known = true;
    }
    // Tested separately and not as an else, so a picture that offers both kinds has its type name
    // replaced by this one.
    if (::moviedisc::kvrstatus::findRGBImage(image)) {
        call->setParameter("imagetype", "IRGBImage");
        known = true;
    }
    if (!known)
        return;
    writePacket(m_pipe.get(), call.get());
    // The picture data must follow its packet directly, because the editor reads it as soon as it
    // has seen the type name. The lock held since before the packet keeps other writers out.
    image->writeTo(m_pipe->getOutStream().get());
    m_replies->oweAck(m_pipe.get(), "onProgressPicture, no ack packet returned");
}

bool CBoxedProcessListener::isAborted() {
    std::lock_guard<std::recursive_mutex> exchange(*m_lock);
    // Calls 1 to 24 only collect replies that have already come in. Call 25 resets the count and
    // sends a question.
    if (++m_abortQueryCount < 25) {
        m_replies->collectArrived(m_pipe.get());
    } else {
        m_abortQueryCount = 0;
        // The answer is written to m_abortAnswer when it is collected, which may be during a later
        // call, so this call can still return false.
        m_replies->ask(m_pipe.get(), newCall(kFunctionIsAborted).get(),
                       "isAborted, no valid result packet returned", &m_abortAnswer, true);
    }
    // An answer counts on the call that finds it: the calls after it return false again.
    return std::exchange(m_abortAnswer, false);
}

}  // namespace mge::slv
