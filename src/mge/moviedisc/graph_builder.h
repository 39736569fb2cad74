// mge/moviedisc/graph_builder.h: the common base of the in-process graph
// builders: their lists, the file deletion and the building blocks every
// build uses (framework nodes, status and loudness nodes, movie engine
// nodes, connections). The FFmpeg-family and Windows Media builds are in
// ffmpeg_graph_builder.h and wmf_graph_builder.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kvrhandle/kvr_ref.h"
#include "mge/encoder_info.h"
#include "mge/i_graph_builder.h"
#include "mge/i_movie_engine_context.h"
#include "mge/moviedisc/moviedisc_handler.h"
#include "mge_moviedisc_export.h"
#include "moviedisc/handler/engine_objects.h"
#include "moviedisc/kvrnormalize/analyzer_node.h"
#include "moviedisc/kvrnormalize/normalize_node.h"
#include "moviedisc/kvrstatus/kvr_status_node.h"
#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/p.h"
#include "tlm_kvr.h"

namespace mge::moviedisc {

/// Never made by itself. A builder keeps every node object it made (status,
/// loudness and movie engine nodes) until it is destroyed, so the caller
/// keeps it until its encoders have run. Confined to one thread at a time;
/// the building blocks raise `mge::moviedisc::CError`. Destruction deletes no
/// file.
class MGE_MOVIEDISC_EXPORT CGraphBuilder : public peru::CObject, public virtual mge::IGraphBuilder {
public:
    ~CGraphBuilder() override;

    void setMetadataFile(const peru::IURI* uri) override;
    /// Accepted and not kept.
    void setLogFile(const peru::IURI* uri) override;
    void deleteFirstPassFiles() override;
    void deleteOutputFiles() override;
    /// Tells the process-wide movie engine binding whether to use a graphics
    /// adapter.
    void setEncoderType(int32_t type) override;

    /// What the builds listed so far, in order.
    const std::vector<peru::P<peru::IURI>>& getFirstPassFiles() const { return m_firstPassFiles; }
    const std::vector<peru::P<peru::IURI>>& getOutputFiles() const { return m_outputFiles; }

protected:
    CGraphBuilder(kvr_context context, void* focusWindow);

    struct SPorts {
        kvr_id in = 0;
        kvr_id out = 0;
    };

    /// A framework node of `type` (in a box when asked); raises when refused.
    kvr_id addNode(kvr_graph graph, const char* type, bool boxed);
    SPorts addImageConverter(kvr_graph graph);
    SPorts addImageResizer(kvr_graph graph);
    SPorts addFrameRateConverter(kvr_graph graph);
    SPorts addAudioConverter(kvr_graph graph);
    /// "kvrstatus.N", numbered across every graph of this builder.
    SPorts addVideoStatusNode(kvr_graph graph, ::moviedisc::kvrstatus::IProcessListener* listener);
    SPorts addAudioStatusNode(kvr_graph graph, ::moviedisc::kvrstatus::IProcessListener* listener,
                              int32_t sampleRate, int32_t channelCount);
    /// The analyser's input port.
    kvr_id addLoudnessAnalyzer(kvr_graph graph);
    /// A normaliser reading the gain of the first analyser of this builder.
    SPorts addNormalizer(kvr_graph graph, int32_t sampleRate, int32_t channelCount);
    /// The output port of the movie engine's picture or sound node.
    kvr_id addAnimationNode(kvr_graph graph, const SVideoEncoderInfo& video,
                            IMovieEngineContext* engineContext);
    kvr_id addAudioNode(kvr_graph graph, const SAudioEncoderInfo& audio,
                        IMovieEngineContext* engineContext);
    /// A static command node handing `table` (copied) to what it is connected
    /// to; the port named like `type`, 0 when refused.
    static kvr_id addStaticCommand(kvr_graph graph, const char* action, kvr_table table,
                                   const char* type);
    /// Links two ports (either order); raises `message` with the graph.
    static void connectPorts(kvr_graph graph, kvr_id first, kvr_id second, const char* message);
    /// The framework's codec names of a container format; raise "UnknownFormat".
    static const char* getVideoCodec(const std::string& formatName);
    static const char* getAudioCodec(const std::string& formatName);

    kvr_context getContext() const { return m_context; }
    const peru::IURI* getMetadataUri() const { return m_metadataUri.get(); }
    void addFirstPassFile(peru::P<peru::IURI> uri) { m_firstPassFiles.push_back(std::move(uri)); }
    void addOutputFile(peru::P<peru::IURI> uri) { m_outputFiles.push_back(std::move(uri)); }

private:
    /// A node of `type` and its two ports; raises `message` with the graph
    /// when any is missing.
    static SPorts createNodeWithPorts(kvr_graph graph, const char* type, const char* inPort,
                                      const char* outPort, const char* message);
    SPorts addStatusNode(kvr_graph graph, peru::P<::moviedisc::kvrstatus::CKVRStatusNode> node,
                         ::moviedisc::kvrstatus::IProcessListener* listener);
    kvr_id keepEngineNode(peru::P<::moviedisc::handler::CEngineNode> node);

    kvr_context m_context;  // not owned
    void* m_focusWindow;
    peru::P<CMoviediscHandler> m_movieDiscHandler;
    std::vector<peru::P<::moviedisc::kvrstatus::CKVRStatusNode>> m_statusNodes;
    std::vector<peru::P<::moviedisc::kvrnormalize::CAnalyzerNode>> m_analyzerNodes;
    std::vector<peru::P<::moviedisc::kvrnormalize::CNormalizeNode>> m_normalizeNodes;
    peru::P<peru::IURI> m_metadataUri;
    std::vector<peru::P<peru::IURI>> m_firstPassFiles;
    std::vector<peru::P<peru::IURI>> m_outputFiles;
    std::vector<peru::P<::moviedisc::handler::CEngineNode>> m_engineNodes;
};

}  // namespace mge::moviedisc
