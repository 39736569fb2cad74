// mge/slv/boxed_process_listener.cpp: call-backs 14 to 16 of the worker.
#include "mge/slv/boxed_process_listener.h"

#include <cmath>

#include "mge/slv/function_call_packet.h"
#include "mge/slv/notice_acks.h"
#include "mge/slv/packet_io.h"
#include "mge/slv/slv_error.h"
#include "moviedisc/kvrstatus/i_rgb_image.h"
#include "moviedisc/kvrstatus/i_yuv420_image.h"
#include "peru/cast.h"
#include "peru/i_pipe_out_stream.h"

namespace mge::slv {

CBoxedProcessListener::CBoxedProcessListener(int32_t listenerId, int32_t builderHandle,
                                             int32_t encoderHandle, peru::P<peru::IPipeClient> pipe,
                                             std::recursive_mutex* lock, CNoticeAcks* acks)
    : m_listenerId(listenerId), m_builderHandle(builderHandle), m_encoderHandle(encoderHandle),
      m_lock(lock), m_acks(acks), m_pipe(std::move(pipe)) {}

CBoxedProcessListener::~CBoxedProcessListener() = default;

peru::P<CFunctionCallPacket> CBoxedProcessListener::newCall(int32_t id) const {
    peru::P<CFunctionCallPacket> call = peru::newObject<CFunctionCallPacket>(id);
    call->setIntParameter("graphbuilderhandle", m_builderHandle);
    call->setIntParameter("encoderhandle", m_encoderHandle);
    call->setIntParameter("encoderlistenerid", m_listenerId);
    return call;
}

void CBoxedProcessListener::onProgressTimestamp(kvr_node_s*, double time) {
    if (!(std::fabs(time - m_lastTimestamp) > 1.0))
        return;
    m_lastTimestamp = time;
    peru::P<CFunctionCallPacket> call = newCall(kFunctionProgressTimestamp);
    call->setDoubleParameter("timestamp", time);
    std::lock_guard<std::recursive_mutex> exchange(*m_lock);
    writePacket(m_pipe.get(), call.get());
    m_acks->owe(m_pipe.get(), "onProgressTimestamp, no ack packet returned");
}

void CBoxedProcessListener::onProgressPicture(::moviedisc::kvrstatus::IImage* image) {
    peru::P<CFunctionCallPacket> call = newCall(kFunctionProgressPicture);
    std::lock_guard<std::recursive_mutex> exchange(*m_lock);
    bool known = false;
    if (peru::query<::moviedisc::kvrstatus::IYUV420Image>(image)) {
        call->setParameter("imagetype", "IYUV420Image");
        known = true;
    }
    if (::moviedisc::kvrstatus::findRGBImage(image)) {
        call->setParameter("imagetype", "IRGBImage");
        known = true;
    }
    if (!known)
        return;
    writePacket(m_pipe.get(), call.get());
    image->writeTo(m_pipe->getOutStream().get());
    m_acks->owe(m_pipe.get(), "onProgressPicture, no ack packet returned");
}

bool CBoxedProcessListener::isAborted() {
    if (++m_abortQueryCount < 25)
        return false;
    m_abortQueryCount = 0;
    peru::P<CFunctionCallPacket> call = newCall(kFunctionIsAborted);
    std::lock_guard<std::recursive_mutex> exchange(*m_lock);
    m_acks->collect(m_pipe.get());
    writePacket(m_pipe.get(), call.get());
    peru::P<IDataPacket> reply = readPacket(m_pipe.get());
    auto* result = peru::query<CFunctionCallPacket>(reply.get());
    if (!result || result->getFunctionId() != kFunctionResult)
        throw CSlvError("isAborted, no valid result packet returned");
    return result->getIntParameter("intresult") != 0;
}

}  // namespace mge::slv
