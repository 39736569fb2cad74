// mge/slv/worker_graph_builders.h: graph builders created in a new render
// worker each, for the out-of-process branch of the graph builder factory.
#pragma once

#include "mge/i_graph_builder.h"
#include "mge_slv_export.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace mge::slv {

/// The worker program: "vornexa" in the folder of the running program.
MGE_SLV_EXPORT peru::P<peru::IURI> getWorkerProgramUri();

/// Each takes the worker started ahead for `program` (`CReadyWorker`) or
/// starts one (a new `CProcessManager`), sends the creating request and
/// answers a `CBoxedGraphBuilder` over the handle of the worker's `result`.
/// The manager's and the packets' errors pass; a reply that is no call
/// packet raises `peru::CCastError`. On any error the half-made manager is
/// released, which ends the worker.
MGE_SLV_EXPORT peru::P<IGraphBuilder>
createWorkerWmfGraphBuilder(const peru::IURI* program, const peru::IURI* outputUri, bool twoPass);
/// `formatName` is the framework's container name ("mux.mpeg2").
MGE_SLV_EXPORT peru::P<IGraphBuilder>
createWorkerFfmpegGraphBuilder(const peru::IURI* program, const peru::IURI* outputUri,
                               const char* formatName, const peru::IURI* tempFolderUri,
                               bool twoPass);
MGE_SLV_EXPORT peru::P<IGraphBuilder>
createWorkerBlurayM2TSGraphBuilder(const peru::IURI* program, const peru::IURI* outputUri,
                                   const peru::IURI* tempFolderUri, bool twoPass);
/// The M2TS builder's request with the optional "h264video" flag: H.264
/// video with LPCM sound.
MGE_SLV_EXPORT peru::P<IGraphBuilder>
createWorkerBlurayM2TSH264GraphBuilder(const peru::IURI* program, const peru::IURI* outputUri,
                                       const peru::IURI* tempFolderUri, bool twoPass);

}  // namespace mge::slv
