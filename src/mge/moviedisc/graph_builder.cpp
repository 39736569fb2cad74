// mge/moviedisc/graph_builder.cpp: the builders' lists, file deletion and
// building blocks.
#include "mge/moviedisc/graph_builder.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "mge/error_codes.h"
#include "mge/moviedisc/error.h"
#include "mge/production_files.h"
#include "moviedisc/handler/movie_disc_handler.h"
#include "moviedisc/kvrstatus/kvr_status_node_audio.h"
#include "moviedisc/kvrstatus/kvr_status_node_rgb.h"
#include "peru/cast.h"
#include "peru/win32/utf8_text.h"

namespace mge::moviedisc {

namespace {

using ::moviedisc::handler::CMovieDiscHandler;
using ::moviedisc::kvrnormalize::CAnalyzerNode;
using ::moviedisc::kvrnormalize::CNormalizeNode;
using ::moviedisc::kvrstatus::CKVRStatusNode;
using ::moviedisc::kvrstatus::IProcessListener;

/// printf into at most `size` characters, as the messages are cut.
std::string formatText(size_t size, const char* format, ...) {
    // vsnprintf writes at most size - 1 characters and a terminating null, but returns the length
    // the whole text would have had. Taking the smaller of the two drops the null and the unused
    // tail: with size 255, a text of 300 characters comes back as its first 254, and one of 20 as
    // exactly 20. A negative result, a formatting error, gives an empty string. `size` must be at
    // least 1, because size - 1 is unsigned.
    std::string text(size, '\0');
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(text.data(), size, format, args);
    va_end(args);
    text.resize(written < 0 ? 0 : std::min(size - 1, static_cast<size_t>(written)));
    return text;
}

/// The engine's handle of a context lent by the caller (the engine binding's
/// context itself, or an object naming it as its delegate); null for none or
/// a context of another kind.
quorvane_context* engineHandle(IMovieEngineContext* context) {
    auto* engine = peru::query<::moviedisc::handler::CEngineContext>(context);
    return engine ? engine->getHandle() : nullptr;
}

}  // namespace

// The context is kept as a bare handle. It has to stay valid until the destructor has run, since
// the node objects still take their plug-ins out of it there.
CGraphBuilder::CGraphBuilder(kvr_context context, void* focusWindow)
    : m_context(context), m_focusWindow(focusWindow),
      m_movieDiscHandler(peru::newObject<CMoviediscHandler>()) {}

CGraphBuilder::~CGraphBuilder() {
    // Each status, analyser and normaliser node removes its own plug-in from
    // the context when it goes.
    m_statusNodes.clear();
    // These explicit clears fix the release order: status nodes, analysers, normalisers, then
    // engine nodes. Left to the members' own destruction, the order would be the reverse of their
    // declaration, with the engine nodes first.
    m_analyzerNodes.clear();
    m_normalizeNodes.clear();
    m_engineNodes.clear();
    m_outputFiles.clear();
    m_firstPassFiles.clear();
    m_metadataUri = nullptr;
    m_movieDiscHandler = nullptr;
}

// The builder keeps its own clone, so the caller may drop its URI afterwards. Passing null forgets
// a file set earlier.
void CGraphBuilder::setMetadataFile(const peru::IURI* uri) {
    m_metadataUri = uri ? uri->clone() : nullptr;
}

void CGraphBuilder::setLogFile(const peru::IURI*) {}

// Works on whatever addFirstPassFile has listed up to now, so files named by a build that threw
// halfway are covered too. The list is not made unique: a log named twice is handed over twice.
void CGraphBuilder::deleteFirstPassFiles() { deleteProductionFiles(m_firstPassFiles); }

void CGraphBuilder::deleteOutputFiles() { deleteProductionFiles(m_outputFiles); }

// Any type other than 0, negative ones included, becomes 1. The choice goes to the process-wide
// handler, not to this builder, so it is shared with every other builder in the process.
void CGraphBuilder::setEncoderType(int32_t type) {
    CMovieDiscHandler::getInstance()->setGraphicsAdapter(type != 0 ? 1 : 0);
}

kvr_id CGraphBuilder::addNode(kvr_graph graph, const char* type, bool boxed) {
    kvr_id node = boxed ? kvr_graphDirectCreateNodeInBox(graph, type, nullptr)
                        : kvr_graphDirectCreateNode(graph, type, nullptr);
    // An id of 0 means that the framework refused the type. Unlike createNodeWithPorts, this error
    // carries only the message and not the graph.
    if (!node)
        throw CError(ERROR_COULD_NOT_BUILD_GRAPH, formatText(255, "Could not find %s node", type));
    return node;
}

CGraphBuilder::SPorts CGraphBuilder::createNodeWithPorts(kvr_graph graph, const char* type,
                                                         const char* inPort, const char* outPort,
                                                         const char* message) {
    // The ports are looked up only when the node exists; otherwise they keep their default of 0.
    // One test then covers all three failures under the same message. When only a port is missing,
    // the new node is still in the graph as this throws, so the graph should not be used further.
    kvr_id node = kvr_graphDirectCreateNode(graph, type, nullptr);
    SPorts ports;
    if (node) {
        ports.in = kvr_graphFindNodePort(graph, node, inPort);
        ports.out = kvr_graphFindNodePort(graph, node, outPort);
    }
    if (!node || !ports.in || !ports.out)
        throw CError(ERROR_COULD_NOT_BUILD_GRAPH, message, graph);
    return ports;
}

CGraphBuilder::SPorts CGraphBuilder::addImageConverter(kvr_graph graph) {
    // The node type ends in "converter" but its ports start with "imageconvert", so the port names
    // cannot be derived from the type. The resizer below follows the same pattern.
    return createNodeWithPorts(graph, "ffmpeg05.imageconverter", "ffmpeg05.imageconvert.in",
                        "ffmpeg05.imageconvert.out", "Could not add imageconvertnode");
}

CGraphBuilder::SPorts CGraphBuilder::addImageResizer(kvr_graph graph) {
    return createNodeWithPorts(graph, "ffmpeg05.imageresizer", "ffmpeg05.imageresize.in",
                        "ffmpeg05.imageresize.out", "Could not add imageresizenode");
}

CGraphBuilder::SPorts CGraphBuilder::addFrameRateConverter(kvr_graph graph) {
    return createNodeWithPorts(graph, "framerateconvert", "framerateconvert.in", "framerateconvert.out",
                        "Could not add framerateconvertnode");
}

CGraphBuilder::SPorts CGraphBuilder::addAudioConverter(kvr_graph graph) {
    return createNodeWithPorts(graph, "ffmpeg05.audioconvert", "ffmpeg05.audioconvert.in",
                        "ffmpeg05.audioconvert.out", "Could not add audioconvertnode");
}

CGraphBuilder::SPorts CGraphBuilder::addStatusNode(kvr_graph graph, peru::P<CKVRStatusNode> node,
                                                   IProcessListener* listener) {
    // Formats and listener are set on the object before the framework is asked for a node of that
    // name, so the graph node never exists without them.
    node->describeFormats();
    node->setListener(listener);
    // The object is stored before the graph node is made. It therefore stays alive if that step
    // throws, and the number in its name is not given out again.
    m_statusNodes.push_back(node);
    return createNodeWithPorts(graph, node->getName().c_str(), node->getInPortName().c_str(),
                               node->getOutPortName().c_str(), "Could not add statusnode");
}

CGraphBuilder::SPorts CGraphBuilder::addVideoStatusNode(kvr_graph graph,
                                                        IProcessListener* listener) {
    // The list only grows until destruction, so its size is a fresh number. Picture and sound
    // status nodes share it: a picture node followed by a sound node become "kvrstatus.0" and
    // "kvrstatus.1".
    std::string name = "kvrstatus." + std::to_string(m_statusNodes.size());
    return addStatusNode(
        graph, peru::newObject<::moviedisc::kvrstatus::CKVRStatusNodeRGB>(m_context, name),
        listener);
}

CGraphBuilder::SPorts CGraphBuilder::addAudioStatusNode(kvr_graph graph,
                                                        IProcessListener* listener,
                                                        int32_t sampleRate, int32_t channelCount) {
    std::string name = "kvrstatus." + std::to_string(m_statusNodes.size());
    return addStatusNode(graph,
                         peru::newObject<::moviedisc::kvrstatus::CKVRStatusNodeAudio>(
                             m_context, name, sampleRate, channelCount, 16),
                         listener);
}

kvr_id CGraphBuilder::addLoudnessAnalyzer(kvr_graph graph) {
    std::string name = "kvrnormalizeranalyzer." + std::to_string(m_analyzerNodes.size());
    peru::P<CAnalyzerNode> analyzer = peru::newObject<CAnalyzerNode>(m_context, name);
    // Kept before the graph node is requested, for the same reason as in addStatusNode. Analysers
    // count separately from status nodes and normalisers.
    m_analyzerNodes.push_back(analyzer);
    kvr_id node = kvr_graphDirectCreateNode(graph, name.c_str(), nullptr);
    kvr_id in = node ? kvr_graphFindNodePort(graph, node, analyzer->getInPortName().c_str()) : 0;
    if (!in)
        throw CError(ERROR_COULD_NOT_BUILD_GRAPH, "Could not add kvrnormalizeranalyzer", graph);
    return in;
}

CGraphBuilder::SPorts CGraphBuilder::addNormalizer(kvr_graph graph, int32_t sampleRate,
                                                   int32_t channelCount) {
    std::string name = "kvrnormalizer." + std::to_string(m_normalizeNodes.size());
    // The analyser is chosen here, once, so addLoudnessAnalyzer must have been called earlier for
    // its gain to be used. With none, the normaliser is made with a null analyser; with two, the
    // second is ignored.
    CAnalyzerNode* analyzer = m_analyzerNodes.empty() ? nullptr : m_analyzerNodes.front().get();
    peru::P<CNormalizeNode> normalizer =
        peru::newObject<CNormalizeNode>(m_context, analyzer, name, sampleRate, channelCount, 2);
    m_normalizeNodes.push_back(normalizer);
    return createNodeWithPorts(graph, name.c_str(), normalizer->getInPortName().c_str(),
                               normalizer->getOutPortName().c_str(),
                               "could not add normalize node");
}

kvr_id CGraphBuilder::keepEngineNode(peru::P<::moviedisc::handler::CEngineNode> node) {
    // Stored before the port is requested, so the builder holds the object even when the request
    // fails. `node` must not be null, as it is used without a test.
    m_engineNodes.push_back(node);
    kvr_id port = node->getOutputPort();
    if (!port) {
        // The engine said why as its last error (a description it refused, a length too long).
        std::string message = "moviedisc cant create an animation node";
        // The last error belongs to the process-wide handler, so it is read right after the
        // failure, before another engine call can replace it. If there is none, the plain message
        // is used. Sound nodes come through here too and report with the same text.
        if (peru::P<::moviedisc::IError> cause = CMovieDiscHandler::getInstance()->getLastError())
            message += ": " + peru::win32::toUTF8Bytes(cause->getString());
        throw CError(ERROR_COULD_NOT_BUILD_GRAPH, message);
    }
    return port;
}

kvr_id CGraphBuilder::addAnimationNode(kvr_graph graph, const SVideoEncoderInfo& video,
                                       IMovieEngineContext* engineContext) {
    ::moviedisc::handler::SNodeContext where{m_focusWindow, graph, engineHandle(engineContext)};
    ::moviedisc::handler::SAnimationNodeParams params{};
    params.height = video.height;
    params.width = video.width;
    params.pixelAspectNum = video.pixelAspectNum;
    params.pixelAspectDen = video.pixelAspectDen;
    // Pixels that are not square (720 x 576 shown at 16:9): the show is drawn in square
    // pixels at the width it is seen at, and the chain's resizer narrows it to the
    // encoder's frame, so that pictures and texts keep their shape.
    if (video.pixelAspectNum > 0 && video.pixelAspectDen > 0 &&
        video.pixelAspectNum != video.pixelAspectDen) {
        // Widened to 64 bits before multiplying, so the product cannot overflow. For 720 pixels at
        // 64:45 this gives 1024. A ratio that is equal, zero or negative skips this block and is
        // passed on with the width unchanged.
        const int64_t wide = int64_t(video.width) * video.pixelAspectNum / video.pixelAspectDen;
        // Rounds up to an even width: 720 at 12:11 gives 785 after integer division, which becomes
        // 786, while 1024 stays 1024. The height is left alone.
        params.width = int32_t(2 * ((wide + 1) / 2));
        // The width now contains the stretch, so the ratio must become 1:1; otherwise the engine
        // would be told of the same correction twice.
        params.pixelAspectNum = params.pixelAspectDen = 1;
    }
    params.infile = video.infile;
    params.baseUri = video.baseUri;
    params.frameRateNum = video.frameRateNum;
    params.frameRateDen = video.frameRateDen;
    params.filterBaseUri = video.filterBaseUri;
    params.animationBaseUri = video.animationBaseUri;
    params.themeBaseUri = video.themeBaseUri;
    return keepEngineNode(CMovieDiscHandler::getInstance()->getAnimationNode(where, params));
}

kvr_id CGraphBuilder::addAudioNode(kvr_graph graph, const SAudioEncoderInfo& audio,
                                   IMovieEngineContext* engineContext) {
    ::moviedisc::handler::SNodeContext where{m_focusWindow, graph, engineHandle(engineContext)};
    ::moviedisc::handler::SAudioNodeParams params{};
    params.sampleRate = audio.sampleRate;
    params.bitrate = audio.bitrate;
    params.infile = audio.infile;
    params.baseUri = audio.baseUri;
    return keepEngineNode(CMovieDiscHandler::getInstance()->getAudioNode(where, params));
}

kvr_id CGraphBuilder::addStaticCommand(kvr_graph graph, const char* action, kvr_table table,
                                      const char* type) {
    kvr_node made = nullptr;
    // The call's own result is not used: `made` staying null is the sign of refusal. adopt takes
    // over the reference returned in `made`, so it is released on return and the caller gets only
    // the port id. This helper reports failure as 0 instead of throwing, so callers have to test
    // the result.
    kvr_graphAddNewStaticCommandNode(graph, action, table, type, &made);
    kvrhandle::CKvrRef<kvr_node> node = kvrhandle::CKvrRef<kvr_node>::adopt(made);
    return node ? kvr_graphFindNodePort(graph, kvr_nodeGetID(node.get()), type) : 0;
}

void CGraphBuilder::connectPorts(kvr_graph graph, kvr_id first, kvr_id second,
                                 const char* message) {
    // Nothing is undone on failure; nodes and connections made earlier remain in the graph.
    if (!kvr_graphCreateConnection(graph, first, second))
        throw CError(ERROR_COULD_NOT_BUILD_GRAPH, message, graph);
}

const char* CGraphBuilder::getVideoCodec(const std::string& formatName) {
    const char* video = nullptr;
    // Null is passed for the codec that is not wanted. An unknown format throws, but if the call
    // succeeds without setting a name, the result is null, so callers should allow for that.
    // getAudioCodec works the same way.
    if (!kvr_formatGetCodecs(formatName.c_str(), &video, nullptr))
        throw CError(ERROR_UNKNOWN_FORMAT, formatText(512, "Could not get video codec for format: %s",
                                                      formatName.c_str()));
    return video;
}

const char* CGraphBuilder::getAudioCodec(const std::string& formatName) {
    const char* audio = nullptr;
    if (!kvr_formatGetCodecs(formatName.c_str(), nullptr, &audio))
        throw CError(ERROR_UNKNOWN_FORMAT, formatText(512, "Could not get audio codec for format: %s",
                                                      formatName.c_str()));
    return audio;
}

}  // namespace mge::moviedisc
