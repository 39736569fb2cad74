// med/media/kvr_video_graph.cpp: building a video's decode graph: context, plug-in modules,
// the read command, the sink and the decoder chain. Whatever a failed build made is
// released before the error is raised.
#include "med/media/kvr_video.h"

#include <memory>

#include "kvrhandle/kvr_ref.h"
#include "med/core/error.h"

namespace med {

namespace {

using kvrhandle::CKvrRef;

// Builds the decode graph of one video, from the framework context down to the connected chain of
// nodes. `openLocked` makes the context, plug-in modules, graph, sink and read command, then
// `buildDecoderChain` adds the decoder and converters and joins them by port id. Until the chain
// stands, context and graph belong to local owners, so an error on the way destroys them and
// `m_open` stays false. Only a finished graph is moved into the members. `m_lock` must be held
// throughout.
struct SContextDestroyer {
    void operator()(kvr_context_s* context) const { kvr_destroy(context); }
};
using TContextOwner = std::unique_ptr<kvr_context_s, SContextDestroyer>;

// The failures `openLocked` detects leave through here, so callers see the one error id 9, and
// unwinding runs the local owners.
[[noreturn]] void raise(const wxString& text) { throw CError(9, text); }

// A node id of 0 yields port 0, which `connect` refuses. This lets `buildDecoderChain` create
// several nodes in a row and test only the final connections.
kvr_id findPort(kvr_graph graph, kvr_id node, const std::string& name) {
    return node ? kvr_graphFindNodePort(graph, node, name.c_str()) : 0;
}

bool connect(kvr_graph graph, kvr_id output, kvr_id input) {
    return output && input && kvr_graphCreateConnection(graph, output, input);
}

}  // namespace

void CKVRVideo::openLocked() {
    if (m_open)
        return;
    kvr_context created = nullptr;
    if (kvr_create(&created) != 0 || !created)
        raise("CKVRVideo: cannot create KVRContext object");
    // Declared before the graph: a failed build releases the graph first.
    TContextOwner context(created);
    // Modules are loaded before any node is created, because the decoder and converter nodes are
    // made by name.
    for (const std::string& module : m_pluginModules)
        kvr_loadPluginModule(context.get(), module.c_str());  // a module that fails is skipped

    CKvrRef<kvr_graph> graph = CKvrRef<kvr_graph>::adopt(kvr_newGraph(context.get(), 1));
    if (!graph)
        raise("CKVRVideo: cannot create KVRGraph object");
    CKvrRef<kvr_table> read = CKvrRef<kvr_table>::adopt(kvr_newTable(context.get()));
    if (!read)
        raise("CKVRVideo: cannot create KVRTable object");
    kvr_tableSetString(read.get(), "uri", fileUriText(m_file).utf8_string().c_str());
    kvr_tableSetDouble(read.get(), "wantvideo", 1.0);
    kvr_tableSetDouble(read.get(), "wantaudio", 0.0);

    const wxSize size = pictureSize(m_sizeMode, m_displayWidth, m_displayAspectRatio);
    // The sink and the read command must be in the graph before `buildDecoderChain` runs, since it
    // looks them up as "dump" and "command:read". Changing a name in one place only breaks the
    // chain.
    if (!addKVRVideoSink(graph.get(), size, this))
        raise(wxString::Format("CKVRVideo: could not build KVR Graph with decoder: %s",
                               wxString::FromUTF8(m_decoderName.c_str())));
    if (kvr_graphAddNewStaticCommandNode(graph.get(), "read", read.get(), "command:read",
                                         nullptr) == 0)
        raise("CKVRVideo: cannot add new command node for input parameters");
    read.reset();

    // A case-sensitive substring test: a name such as "ffmpeg05.x" sets the flag, "FFmpeg05.x"
    // does not.
    m_decoderIsFFmpeg = m_decoderName.find("ffmpeg") != std::string::npos;
    kvr_id decoderNode = 0;
    kvr_id frameRateNode = 0;
    if (!buildDecoderChain(graph.get(), m_decoderName, decoderNode, frameRateNode)) {
        // The log belongs to the context, which the raise below destroys, so it has to be printed
        // first.
        printFrameworkLog(context.get(), "could not build the decode graph");
        raise(wxString::Format("CKVRVideo: could not build KVR Graph with decoder: %s",
                               wxString::FromUTF8(m_decoderName.c_str())));
    }

    // From here the members own both objects, and `releaseGraph` has to release them. Neither
    // hand-over comes before the last step that can reject the build.
    m_context = context.release();
    m_graph = graph.detach();
    m_decoderNode = decoderNode;
    m_frameRateNode = frameRateNode;
    m_open = true;
    ++m_graphBuilds;
    // The time origin is learned once per video. It survives `close`, so a reopened video with a
    // known origin skips this step. `prime` takes no arguments and therefore needs the members set
    // above.
    if (m_firstTime < 0)
        prime();
}

// Returns false at the first missing node, port or connection and leaves the nodes already made in
// the graph, which the caller then drops. The output ids may be set even on failure, so
// `openLocked` passes locals. Port names derive from the decoder's: "x" gives "x.commandin" and
// "x.video.0".
bool CKVRVideo::buildDecoderChain(kvr_graph graph, const std::string& decoder,
                                  kvr_id& decoderNode, kvr_id& frameRateNode) {
    if (decoder.empty())
        return false;
    decoderNode = kvr_graphDirectCreateNodeInBox(graph, decoder.c_str(), nullptr);
    if (!decoderNode)
        return false;
    const kvr_id readNode = kvr_graphFindNode(graph, "command:read");
    const kvr_id sinkNode = kvr_graphFindNode(graph, "dump");
    const kvr_id commandIn = findPort(graph, decoderNode, decoder + ".commandin");
    const kvr_id commandOut = findPort(graph, readNode, "command:read");
    const kvr_id sinkIn = findPort(graph, sinkNode, "dump.videoin");
    if (!connect(graph, commandIn, commandOut))
        return false;
    const kvr_id videoOut = findPort(graph, decoderNode, decoder + ".video.0");
    if (!videoOut)
        return false;

    // Results are not tested here: a node that could not be made has id 0, and the connection that
    // needs it then fails and ends the && chain below.
    const kvr_id resizer = kvr_graphDirectCreateNode(graph, "ffmpeg05.imageresizer", nullptr);
    frameRateNode = kvr_graphDirectCreateNode(graph, "framerateconvert", nullptr);
    const kvr_id converterA = kvr_graphDirectCreateNode(graph, "ffmpeg05.imageconverter", nullptr);
    const kvr_id converterB = kvr_graphDirectCreateNode(graph, "ffmpeg05.imageconverter", nullptr);
    // Decoder -> B -> frame rate (25 per second) -> resizer (the sink's size) -> A (the
    // sink's pixels) -> sink, connected from the sink upwards.
    return connect(graph, findPort(graph, converterA, "ffmpeg05.imageconvert.out"), sinkIn) &&
           connect(graph, findPort(graph, resizer, "ffmpeg05.imageresize.out"),
                   findPort(graph, converterA, "ffmpeg05.imageconvert.in")) &&
           connect(graph, findPort(graph, frameRateNode, "framerateconvert.out"),
                   findPort(graph, resizer, "ffmpeg05.imageresize.in")) &&
           connect(graph, findPort(graph, converterB, "ffmpeg05.imageconvert.out"),
                   findPort(graph, frameRateNode, "framerateconvert.in")) &&
           connect(graph, videoOut, findPort(graph, converterB, "ffmpeg05.imageconvert.in"));
}

}  // namespace med
