// mge/slv/worker_graph_builders.cpp: builder-creating requests to a new
// worker.
#include "mge/slv/worker_graph_builders.h"

#include "mge/production_files.h"
#include "mge/slv/boxed_graph_builder.h"
#include "mge/slv/function_call_packet.h"
#include "mge/slv/process_manager.h"
#include "mge/slv/ready_worker.h"
#include "mge/slv/slv_error.h"
#include "peru/cast.h"
#include "peru/system.h"
#include "peru/uri.h"

namespace mge::slv {

namespace {

/// Takes the worker started ahead for `program` or starts one, sends `request`, wraps the
/// handle of its reply. No lock: nobody else knows the manager.
peru::P<IGraphBuilder> createInWorker(const peru::IURI* program, CFunctionCallPacket& request,
                                      SWorkerFiles files) {
    // `take` first waits for a start still under way. It gives null when the slot is empty, holds
    // another program's worker, or its worker failed to start or has ended.
    peru::P<CProcessManager> manager = getReadyWorker()->take(program);
    if (!manager) {
        // An error of this start leaves through here to the caller with the worker's report, if it
        // wrote one.
        manager = peru::newObject<CProcessManager>(program);
        manager->waitForWorker();
    }
    // `sendPacket` needs the connection that `take` or `waitForWorker` has made. If the exchange
    // throws, the local manager holds the last reference, so its release also ends the worker.
    manager->sendPacket(&request);
    peru::P<IDataPacket> reply = manager->receivePacket();
    int32_t handle = peru::cast<CFunctionCallPacket>(reply.get())->getIntParameter("intresult");
    // The handle came from this one worker, so the builder gets it together with that worker's
    // manager, which keeps the process and its pipe alive.
    return peru::newObject<CBoxedGraphBuilder>(handle, std::move(manager), std::move(files));
}

/// The files the worker's FFmpeg-family builder writes.
SWorkerFiles ffmpegFamilyFiles(const peru::IURI* outputUri, const peru::IURI* tempFolderUri,
                               bool twoPass) {
    SWorkerFiles files;
    // Without an output there is nothing to list, even when a temporary folder is given or two
    // passes are asked for.
    if (!outputUri)
        return files;
    // A copy, so that the list does not depend on the caller's URI object after the request.
    files.output = outputUri->clone();
    if (twoPass)
        files.firstPass = firstPassFileUris(*outputUri, tempFolderUri);
    return files;
}

void setUriParameter(CFunctionCallPacket& call, const char* name, const peru::IURI* uri) {
    // A null URI still sets the parameter, with a default-made string as its value, so the name is
    // in the packet either way.
    call.setParameter(name, uri ? uri->toEscapedString() : peru::String());
}

}  // namespace

peru::P<peru::IURI> getWorkerProgramUri() {
    peru::P<peru::IURI> program = peru::makeURI(peru::String("vornexa"));
    program->resolve(peru::getSystem()->getExecutableURI().get());
    return program;
}

peru::P<IGraphBuilder> createWorkerWmfGraphBuilder(const peru::IURI* program,
                                                   const peru::IURI* outputUri, bool twoPass) {
    peru::P<CFunctionCallPacket> call =
        peru::newObject<CFunctionCallPacket>(kFunctionCreateWmfBuilder);
    setUriParameter(*call, "outputfileuri", outputUri);
    call->setBoolParameter("twopassencoding", twoPass);
    // The Windows Media encoder makes both passes in one graph; its statistics lie beside
    // the output while it runs.
    SWorkerFiles files;
    // The list is built here and not by `ffmpegFamilyFiles`, since this builder has no temporary
    // folder and just one statistics file, named after the whole output: an output ending in
    // "movie.wmv" gives "movie.wmv.firstpass.log".
    if (outputUri) {
        files.output = outputUri->clone();
        if (twoPass)
            files.firstPass.push_back(
                peru::makeURI(outputUri->getDescription() + ".firstpass.log"));
    }
    return createInWorker(program, *call, std::move(files));
}

peru::P<IGraphBuilder> createWorkerFfmpegGraphBuilder(const peru::IURI* program,
                                                      const peru::IURI* outputUri,
                                                      const char* formatName,
                                                      const peru::IURI* tempFolderUri,
                                                      bool twoPass) {
    peru::P<CFunctionCallPacket> call =
        peru::newObject<CFunctionCallPacket>(kFunctionCreateFfmpegBuilder);
    setUriParameter(*call, "outputfileuri", outputUri);
    call->setParameter("kvrformatname", peru::String::fromCodePage(formatName, -1));
    // The same folder goes to `ffmpegFamilyFiles` below. Both must agree, or the first-pass files
    // listed on this side would not be those the worker was told to write.
    setUriParameter(*call, "temppathuri", tempFolderUri);
    call->setBoolParameter("twopassencoding", twoPass);
    return createInWorker(program, *call, ffmpegFamilyFiles(outputUri, tempFolderUri, twoPass));
}

namespace {

/// The worker's M2TS builder; `h264` asks for H.264 video instead of MPEG-2
/// (an optional parameter that a worker without it reads as MPEG-2).
peru::P<IGraphBuilder> createWorkerM2tsBuilder(const peru::IURI* program,
                                               const peru::IURI* outputUri,
                                               const peru::IURI* tempFolderUri, bool twoPass,
                                               bool h264) {
    peru::P<CFunctionCallPacket> call =
        peru::newObject<CFunctionCallPacket>(kFunctionCreateM2tsBuilder);
    setUriParameter(*call, "outputfileuri", outputUri);
    setUriParameter(*call, "temppathuri", tempFolderUri);
    call->setBoolParameter("twopassencoding", twoPass);
    // The parameter is left out for MPEG-2 rather than sent as false, so that request carries just
    // the three parameters above.
    if (h264)
        call->setBoolParameter("h264video", true);
    return createInWorker(program, *call, ffmpegFamilyFiles(outputUri, tempFolderUri, twoPass));
}

}  // namespace

// Differs from the H.264 request in the last argument alone; a change to the shared parameters or
// files belongs in `createWorkerM2tsBuilder`.
peru::P<IGraphBuilder> createWorkerBlurayM2TSGraphBuilder(const peru::IURI* program,
                                                          const peru::IURI* outputUri,
                                                          const peru::IURI* tempFolderUri,
                                                          bool twoPass) {
    return createWorkerM2tsBuilder(program, outputUri, tempFolderUri, twoPass, false);
}

peru::P<IGraphBuilder> createWorkerBlurayM2TSH264GraphBuilder(const peru::IURI* program,
                                                              const peru::IURI* outputUri,
                                                              const peru::IURI* tempFolderUri,
                                                              bool twoPass) {
    return createWorkerM2tsBuilder(program, outputUri, tempFolderUri, twoPass, true);
}

}  // namespace mge::slv
