// mge/slv/boxed_graph_builder.cpp: builder operations as worker requests.
#include "mge/slv/boxed_graph_builder.h"

#include "mge/production_files.h"
#include "mge/slv/boxed_encoder.h"
#include "mge/slv/encoder_info_writer.h"
#include "mge/slv/function_call_packet.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/uri.h"

namespace mge::slv {

// Turns builder operations into packets that carry the worker's builder handle, and keeps enough
// state to delete files once the worker is gone. setLogFile only stores its address; buildEncoder
// sends it ahead of the build request and wraps the encoder handle from the reply in a
// CBoxedEncoder. buildEncoder also fills the two file lists, which the delete methods use when no
// worker is running.
CBoxedGraphBuilder::CBoxedGraphBuilder(int32_t handle, peru::P<CProcessManager> manager,
                                       SWorkerFiles files)
    : m_handle(handle), m_manager(std::move(manager)), m_files(std::move(files)) {}

CBoxedGraphBuilder::~CBoxedGraphBuilder() = default;

peru::P<CFunctionCallPacket> CBoxedGraphBuilder::makeCall(int32_t id) const {
    peru::P<CFunctionCallPacket> call = peru::newObject<CFunctionCallPacket>(id);
    call->setIntParameter("graphbuilderhandle", m_handle);
    return call;
}

void CBoxedGraphBuilder::setMetadataFile(const peru::IURI* uri) {
    peru::P<CFunctionCallPacket> call = makeCall(kFunctionSetMetadataFile);
    // The request is made before the lock is taken, so the lock covers only the exchange itself.
    // `uri` must not be null here, while setLogFile accepts null and then forgets the stored
    // address.
    call->setParameter("outputfileuri", uri->toUTF8String());
    CExchangeLock locked(*m_manager);
    m_manager->sendPacketBlocking(call.get());
}

void CBoxedGraphBuilder::setLogFile(const peru::IURI* uri) {
    m_logFileUri = uri ? peru::makeURI(*uri) : nullptr;
}

peru::P<IEncoder> CBoxedGraphBuilder::buildEncoder(std::vector<SVideoEncoderInfo> video,
                                                   std::vector<SAudioEncoderInfo> audio,
                                                   IMovieEngineContext* context) {
    // Both writers fill this one map, which CBoxedEncoder later searches by listener id. The audio
    // writer is also given the number of video records, 2 for two of them.
    TListenerMap listeners;
    peru::String videoText = writeVideoEncoderInfo(video, listeners);
    peru::String audioText =
        writeAudioEncoderInfo(audio, static_cast<int32_t>(video.size()), listeners);
    peru::String contextText = context ? context->getSerializedText() : peru::String();
    // One lock spans the log file request, the build request and its reply, so no other exchange
    // can come between them and take the reply.
    CExchangeLock locked(*m_manager);
    if (m_logFileUri) {
        peru::P<CFunctionCallPacket> logCall = makeCall(kFunctionSetLogFile);
        logCall->setParameter("logfileuri", m_logFileUri->toEscapedString());
        m_manager->sendPacketBlocking(logCall.get());
    }
    peru::P<CFunctionCallPacket> call = makeCall(kFunctionBuildEncoder);
    call->setParameter("serializedvideoinfo", videoText);
    call->setParameter("serializedaudioinfo", audioText);
    call->setParameter("serializedmoviedisccontext", contextText);
    // From here the worker's build lists them (a failed build keeps them listed too).
    if (m_files.output)
        m_outputFiles.push_back(m_files.output);
    // Each build appends its files again. A name listed twice does no harm, because the deletion
    // checks that a file exists before it deletes it.
    m_firstPassFiles.insert(m_firstPassFiles.end(), m_files.firstPass.begin(),
                            m_files.firstPass.end());
    m_manager->sendPacket(call.get());
    peru::P<IDataPacket> reply = m_manager->receivePacket();
    // A reply of another kind is the worker breaking the protocol.
    int32_t encoderHandle =
        peru::cast<CFunctionCallPacket>(reply.get())->getIntParameter("intresult");
    peru::P<CBoxedEncoder> encoder =
        peru::newObject<CBoxedEncoder>(m_handle, encoderHandle, std::move(listeners), m_manager);
    // The listener map alone does not keep the listeners alive. The encoder takes a reference to
    // each, so that the pointers it finds during run stay valid.
    for (const SVideoEncoderInfo& record : video)
        encoder->addListener(record.processListener.get());
    for (const SAudioEncoderInfo& record : audio)
        encoder->addListener(record.processListener.get());
    return encoder;
}

void CBoxedGraphBuilder::deleteFirstPassFiles() {
    CExchangeLock locked(*m_manager);
    // While the worker runs, the call does nothing and the list stays, ready for a later call
    // after the worker has ended.
    if (!m_manager->isWorkerRunning())
        deleteProductionFiles(m_firstPassFiles);
}

void CBoxedGraphBuilder::deleteOutputFiles() {
    CExchangeLock locked(*m_manager);
    if (m_manager->isWorkerRunning()) {
        try {
            m_manager->sendPacketBlocking(makeCall(kFunctionDeleteOutputFiles).get());
            // Cleared only after the request went through. If it fails while the worker still
            // runs, the error passes on and the list is kept for another attempt.
            m_outputFiles.clear();
            return;
        } catch (const peru::CException&) {
            if (m_manager->isWorkerRunning())
                throw;
            // The worker went during the request: what it wrote is left to us.
        }
    }
    // Reached with no worker running. Files the worker had already deleted are skipped, since only
    // existing ones are tried.
    deleteProductionFiles(m_outputFiles);
}

void CBoxedGraphBuilder::setEncoderType(int32_t type) {
    peru::P<CFunctionCallPacket> call = makeCall(kFunctionSetEncoderType);
    call->setIntParameter("encodertype", type);
    CExchangeLock locked(*m_manager);
    m_manager->sendPacketBlocking(call.get());
}

}  // namespace mge::slv
