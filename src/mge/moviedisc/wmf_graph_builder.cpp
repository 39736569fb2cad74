// mge/moviedisc/wmf_graph_builder.cpp: the Windows Media build.
#include "mge/moviedisc/wmf_graph_builder.h"

#include "mge/error_codes.h"
#include "mge/moviedisc/error.h"
#include "mge/moviedisc/wmf_encoder.h"
#include "peru/win32/utf8_text.h"

namespace mge::moviedisc {

using kvrhandle::CKvrRef;

// Builds the graph of a Windows Media production around one encoder node and hands it to a
// CWmfEncoder. buildEncoder sends bit rates, sound format and output address to the encoder's
// command port as one table, then joins pictures and sound to its input ports. buildPictureChain
// runs once, or twice for two passes, each time for another encoder input. Until the encoder takes
// the graph over, a local reference owns it, so an exception on the way releases it.
CWmfGraphBuilder::CWmfGraphBuilder(kvr_context context, void* focusWindow,
                                   const peru::IURI* outputUri, bool twoPass)
    : CGraphBuilder(context, focusWindow), m_outputUri(outputUri ? outputUri->clone() : nullptr),
      m_twoPass(twoPass) {}

CWmfGraphBuilder::~CWmfGraphBuilder() = default;

peru::P<IEncoder> CWmfGraphBuilder::buildEncoder(std::vector<SVideoEncoderInfo> video,
                                                 std::vector<SAudioEncoderInfo> audio,
                                                 IMovieEngineContext* engineContext) {
    CKvrRef<kvr_graph> graph = CKvrRef<kvr_graph>::adopt(kvr_newGraph(getContext(), 0));
    kvr_graph g = graph.get();
    kvr_id encoder = addNode(g, "wmf.encoder", true);
    kvr_id commandIn = kvr_graphFindNodePort(g, encoder, "wmf.encoder.command.in");

    // Only the first record of each list is used. Without sound the pointer is null: the table
    // below then gets 0, 44100 and 2, and no audio nodes are added.
    const SAudioEncoderInfo* sound = audio.empty() ? nullptr : &audio.front();
    // A named local, because `pictures` refers to it for the rest of the method when the video
    // list is empty.
    const SVideoEncoderInfo noVideo;
    const SVideoEncoderInfo& pictures = video.empty() ? noVideo : video.front();
    addOutputFile(m_outputUri->clone());

    // The system code page is UTF-8 here.
    const std::string uri = peru::win32::toUTF8Bytes(m_outputUri->toEscapedString());
    CKvrRef<kvr_table> table = CKvrRef<kvr_table>::adopt(kvr_newTable(getContext()));
    kvr_table t = table.get();
    // The chain stops at the first property that cannot be set, and one error stands for all six.
    bool filled = kvr_tableSetInt(t, "bitrate", pictures.bitrate) &&
                  kvr_tableSetInt(t, "bitrate.max", pictures.maxBitrate) &&
                  kvr_tableSetString(t, "uri", uri.c_str()) &&
                  kvr_tableSetInt(t, "bitrate.audio", sound ? sound->bitrate : 0) &&
                  kvr_tableSetInt(t, "samplerate", sound ? sound->sampleRate : 44100) &&
                  kvr_tableSetInt(t, "channels", sound ? sound->channelCount : 2);
    if (!filled)
        throw CError(ERROR_COULD_NOT_BUILD_GRAPH, "could not set all command.in node properties");
    kvr_id command = addStaticCommand(g, "read", t, "command::properties");
    connectPorts(g, command, commandIn, "could not connect commandport to encoder");
    table.reset();

    kvr_id videoIn = kvr_graphFindNodePort(g, encoder, "wmf.encoder.video.in");
    kvr_id secondPassIn = kvr_graphFindNodePort(g, encoder, "wmf.encoder.video.in.secondpass");
    kvr_id audioIn = kvr_graphFindNodePort(g, encoder, "wmf.encoder.audio.in");
    buildPictureChain(g, pictures, videoIn, engineContext);
    // The second pass gets nodes of its own, made from the same settings, and its status node is
    // given the same progress listener.
    if (m_twoPass)
        buildPictureChain(g, pictures, secondPassIn, engineContext);
    if (sound) {
        kvr_id source = addAudioNode(g, *sound, engineContext);
        SPorts converter = addAudioConverter(g);
        connectPorts(g, converter.out, audioIn, "cant attach audioconverter to encoderaudioin");
        connectPorts(g, source, converter.in, "cant attach audiosource to audioconverter");
    }
    // detach gives up the local reference without releasing it, and CWmfEncoder adopts that same
    // reference.
    return peru::newObject<CWmfEncoder>(graph.detach());
}

// connectPorts takes the giving port before the receiving one. The calls therefore run from the
// encoder back to the animation, while pictures flow the other way, with one image converter on
// each side of the frame-rate converter.
void CWmfGraphBuilder::buildPictureChain(kvr_graph graph, const SVideoEncoderInfo& video,
                                         kvr_id encoderIn, IMovieEngineContext* engineContext) {
    kvr_id animation = addAnimationNode(graph, video, engineContext);
    SPorts first = addImageConverter(graph);
    SPorts frameRate = addFrameRateConverter(graph);
    SPorts second = addImageConverter(graph);
    SPorts status = addVideoStatusNode(graph, video.processListener.get());
    // Upstream output first in this chain.
    connectPorts(graph, second.out, encoderIn, "cant attach wmf.videoencoderport1 to statusport");
    connectPorts(graph, frameRate.out, second.in, "cant attach imageconverter to framerateconverter");
    connectPorts(graph, first.out, frameRate.in, "cant attach framerateconverter to imageconverter");
    connectPorts(graph, status.out, first.in,
                 "cant attach imageconverterplugin to moviedisc animationport");
    connectPorts(graph, animation, status.in,
                 "cant attach imageconverterplugin to moviedisc animationport");
}

}  // namespace mge::moviedisc
