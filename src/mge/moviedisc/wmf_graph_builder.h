// mge/moviedisc/wmf_graph_builder.h: the builder of Windows Media files: one
// graph around the framework's Windows Media encoder, which writes the file
// itself and takes a second picture chain for two passes.
#pragma once

#include "mge/moviedisc/graph_builder.h"

namespace mge::moviedisc {

/// Made by the graph builder factory (`peru::newObject`); see CGraphBuilder
/// for ownership, threads and errors. Keeps a metadata file and does not use
/// it; reads neither loudness nor rate-control fields of the settings.
class MGE_MOVIEDISC_EXPORT CWmfGraphBuilder : public CGraphBuilder {
public:
    CWmfGraphBuilder(kvr_context context, void* focusWindow, const peru::IURI* outputUri,
                     bool twoPass);
    ~CWmfGraphBuilder() override;

    peru::P<IEncoder> buildEncoder(std::vector<SVideoEncoderInfo> video,
                                   std::vector<SAudioEncoderInfo> audio,
                                   IMovieEngineContext* engineContext) override;

private:
    /// Movie engine, status node, converter, frame-rate converter, converter,
    /// into `encoderIn`.
    void buildPictureChain(kvr_graph graph, const SVideoEncoderInfo& video, kvr_id encoderIn,
                           IMovieEngineContext* engineContext);

    peru::P<peru::IURI> m_outputUri;
    bool m_twoPass;
};

}  // namespace mge::moviedisc
