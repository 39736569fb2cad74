// mge/slv/boxed_encoder.cpp: a run in the worker, served from the editor.
#include "mge/slv/boxed_encoder.h"

#include "mge/i_graph_work_listener.h"
#include "mge/slv/ack_packet.h"
#include "mge/slv/function_call_packet.h"
#include "peru/cast.h"

namespace mge::slv {

using moviedisc::kvrstatus::IImage;
using moviedisc::kvrstatus::IProcessListener;

// Runs an encoder that lives in the worker: it sends one run request and then answers the worker's
// calls until one of them ends the run. run receives the packets, and serveCall passes each to a
// listener, replies through sendAck or sendResult and tells run whether to go on. Progress calls
// find their listener by the id in the packet, graph-work and stop questions go to the listener
// given to run. The calls share one pipe, so replies must leave in the order the calls came.
CBoxedEncoder::CBoxedEncoder(int32_t builderHandle, int32_t encoderHandle, TListenerMap listeners,
                             peru::P<CProcessManager> manager)
    : m_builderHandle(builderHandle), m_encoderHandle(encoderHandle),
      m_listeners(std::move(listeners)), m_manager(std::move(manager)) {}

CBoxedEncoder::~CBoxedEncoder() = default;

void CBoxedEncoder::addListener(IProcessListener* listener) {
    m_ownedListeners.emplace_back(listener);
}

void CBoxedEncoder::sendAck() { m_manager->sendPacket(peru::newObject<CAckPacket>().get()); }

void CBoxedEncoder::sendResult(bool value) {
    peru::P<CFunctionCallPacket> result = peru::newObject<CFunctionCallPacket>(kFunctionResult);
    result->setIntParameter("intresult", value ? 1 : 0);
    m_manager->sendPacket(result.get());
}

IProcessListener* CBoxedEncoder::findListener(const CFunctionCallPacket& call) const {
    // An unknown id gives null. The callers then skip the listener but still reply, because the
    // worker keeps a reply owed for each call it forwards.
    auto found = m_listeners.find(call.getIntParameter("encoderlistenerid"));
    return found == m_listeners.end() ? nullptr : found->second;
}

bool CBoxedEncoder::run(IGraphWorkListener* listener) {
    peru::P<CFunctionCallPacket> call = peru::newObject<CFunctionCallPacket>(kFunctionRun);
    call->setIntParameter("graphbuilderhandle", m_builderHandle);
    call->setIntParameter("encoderhandle", m_encoderHandle);
    CExchangeLock locked(*m_manager);
    m_manager->sendPacket(call.get());
    // Both cases that end the run set this before they return false, so the starting value is
    // never the result.
    bool outcome = true;
    for (;;) {
        peru::P<IDataPacket> packet = m_manager->receivePacket();
        auto* received = peru::query<CFunctionCallPacket>(packet.get());
        // A packet that is not a function call is dropped without a reply, and the loop waits for
        // the next one.
        if (received && !serveCall(*received, listener, outcome))
            return outcome;
    }
}

bool CBoxedEncoder::serveCall(const CFunctionCallPacket& call, IGraphWorkListener* listener,
                              bool& outcome) {
    switch (call.getFunctionId()) {
    case kFunctionResult:
        outcome = call.getIntParameter("intresult") != 0;
        return false;
    case kFunctionGraphWork:
        if (listener)
            listener->onGraphWork(this);
        sendAck();
        return true;
    case kFunctionShouldAbortProcessing: {
        // Unlike the abort in kFunctionIsAborted, a yes here does not end the loop: the answer
        // goes back and the run lasts until the worker sends its result.
        const bool aborted = listener && listener->onGraphShouldAbortProcessing();
        if (aborted)
            m_manager->discardReport();
        sendResult(aborted);
        return true;
    }
    case kFunctionProgressTimestamp:
        // The node argument is null because the graph's nodes live in the worker process.
        if (IProcessListener* target = findListener(call))
            target->onProgressTimestamp(nullptr, call.getDoubleParameter("timestamp"));
        sendAck();
        return true;
    case kFunctionIsAborted: {
        IProcessListener* target = findListener(call);
        bool aborted = target && target->isAborted();
        sendResult(aborted);
        if (aborted) {
            // The worker's work step fails with the abort and it reports that: no error.
            // Its later packets stay unread, so no request can follow on this pipe: the
            // worker is ended now, and the builder deletes what it wrote itself.
            m_manager->discardReport();
            m_manager->endWorker();
            outcome = false;
        }
        return !aborted;
    }
    case kFunctionProgressPicture: {
        // The picture's data follows its packet on the pipe, so it is read before the listener is
        // looked up. Left unread, it would be taken for the next packet. For another type name
        // nothing is read and only the acknowledgement goes out.
        peru::String type = call.getParameter("imagetype");
        peru::P<IImage> image;
        if (type == "IYUV420Image")
            image = m_manager->readYUV420Image();
        else if (type == "IRGBImage")
            image = m_manager->readRGBImage();
        if (image) {
            if (IProcessListener* target = findListener(call))
                target->onProgressPicture(image.get());
        }
        sendAck();
        return true;
    }
    default:
        return true;  // requests of the editor's own kind are not the worker's to send
    }
}

}  // namespace mge::slv
