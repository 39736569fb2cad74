// worker/app.h: the render worker's application object: the contexts,
// factories, builders, encoders and progress listeners that the editor's
// requests create, the request handlers and the graph-work call-backs.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "mge/i_encoder.h"
#include "mge/i_graph_builder.h"
#include "mge/i_graph_builder_factory.h"
#include "mge/i_graph_work_listener.h"
#include "mge/slv/function_call_packet.h"
#include "mge/slv/owed_replies.h"
#include "moviedisc/handler/movie_disc_handler.h"
#include "moviedisc/kvrstatus/i_process_listener.h"
#include "peru/i_pipe_client.h"
#include "peru/object.h"
#include "peru/p.h"
#include "tlm_kvr.h"

namespace worker {

/// One per worker process (`getWorkerApp`). Handles are list positions
/// assigned from 0 in creation order and never reused; encoder handles count
/// per builder. Every builder and encoder serves one run and is released
/// after it. Requests run on the main thread one at a time; every exchange
/// the worker starts (results, acknowledgements, call-backs) holds `m_lock`.
/// No call-back of a run waits for the editor: the acknowledgements of graph
/// work, time stamps and pictures and the answers to abort questions are owed
/// to `m_replies`; an abort answer counts from the call that reads it.
/// The constructor raises the engine binding's error when the movie engine
/// library is missing; handlers raise `mge::slv::CSlvError` for invalid
/// handles and wrong replies, and pass the builders' and the pipe's errors.
class CApp : public peru::CObject, public mge::IGraphWorkListener {
public:
    CApp();
    ~CApp() override;

    void setPipeClient(peru::P<peru::IPipeClient> pipe);
    /// Executes one request; ids outside 2..11 are ignored.
    void dispatch(mge::slv::CFunctionCallPacket* call);
    /// Releases encoders, factories and builders, then destroys the contexts.
    void releaseAll();

    void onGraphWork(mge::IEncoder* encoder) override;
    bool onGraphShouldAbortProcessing() override;

private:
    void sendResult(int32_t value);
    void sendAck();
    /// A context with the plug-in modules and a factory over it.
    mge::IGraphBuilderFactory& createGraphBuilderContext();
    int32_t checkBuilderHandle(const mge::slv::CFunctionCallPacket& call) const;
    /// The builder of a checked handle; raises when a run released it.
    mge::IGraphBuilder& builderAt(int32_t handle) const;
    void addBuilder(peru::P<mge::IGraphBuilder> builder);

    void onCreateWmfGraphBuilder(const mge::slv::CFunctionCallPacket& call);
    void onCreateFfmpegGraphBuilder(const mge::slv::CFunctionCallPacket& call);
    void onCreateBlurayGraphBuilder(const mge::slv::CFunctionCallPacket& call);
    void onSetMetadataFile(const mge::slv::CFunctionCallPacket& call);
    void onDeleteFirstPassFiles(const mge::slv::CFunctionCallPacket& call);
    void onDeleteOutputFiles(const mge::slv::CFunctionCallPacket& call);
    void onCreateEncoder(const mge::slv::CFunctionCallPacket& call);
    void onSetLogFile(const mge::slv::CFunctionCallPacket& call);
    void onSetEncoderType(const mge::slv::CFunctionCallPacket& call);
    void onRunEncoder(const mge::slv::CFunctionCallPacket& call);

    std::vector<kvr_context> m_contexts;
    std::vector<peru::P<mge::IGraphBuilderFactory>> m_factories;
    std::vector<peru::P<mge::IGraphBuilder>> m_builders;
    std::vector<peru::P<mge::IEncoder>> m_encoders;
    std::vector<peru::P<moviedisc::kvrstatus::IProcessListener>> m_listeners;
    peru::P<moviedisc::handler::CMovieDiscHandler> m_movieEngine;
    std::map<int32_t, std::vector<int32_t>> m_encoderIndices;
    std::recursive_mutex m_lock;  // guards the pipe for one exchange at a time
    peru::P<peru::IPipeClient> m_pipe;
    mge::slv::COwedReplies m_replies;  // guarded by m_lock
    int32_t m_graphWorkCount = 0;
    int32_t m_abortQueryCount = 0;
    bool m_abortAnswer = false;  // the editor's last answer; guarded by m_lock
};

/// The process's application object, made on first request.
peru::P<CApp> getWorkerApp();
/// The application object when it was made, else null (never makes it).
CApp* findWorkerApp();

}  // namespace worker
