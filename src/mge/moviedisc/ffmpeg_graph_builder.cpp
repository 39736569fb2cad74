// mge/moviedisc/ffmpeg_graph_builder.cpp: the FFmpeg-family build.
#include "mge/moviedisc/ffmpeg_graph_builder.h"

#include <cstdio>

#include "mge/error_codes.h"
#include "mge/moviedisc/error.h"
#include "mge/moviedisc/ffmpeg_encoder.h"
#include "mge/production_files.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"

namespace mge::moviedisc {

namespace {

using kvrhandle::CKvrRef;

/// A URI's escaped text as UTF-8 bytes, as the framework's tables take it.
std::string escapedText(const peru::IURI& uri) { return peru::win32::toUTF8Bytes(uri.toEscapedString()); }

// Builds up to three graphs for one output and queues them in running order: a loudness analysis
// when the sound is normalised, a first video pass when two passes are wanted, then the main graph
// with the muxer. Node creation is followed by wiring from the writer or muxer back to the source.
// Muxer names, port formats and the video encoder table come from virtual functions, so a derived
// builder can reuse the same assembly. Files are recorded in the base class while the write
// commands are made.
std::string portName(const char* format, int stream) {
    char name[256];
    std::snprintf(name, sizeof name, format, stream);
    return name;
}

}  // namespace

// Both URIs are cloned, so the caller's objects need not outlive the constructor. A null format
// name becomes an empty text, since std::string cannot be made from null.
CFfmpegGraphBuilder::CFfmpegGraphBuilder(kvr_context context, void* focusWindow,
                                         const peru::IURI* outputUri, const char* formatName,
                                         const peru::IURI* tempFolderUri, bool twoPass)
    : CGraphBuilder(context, focusWindow), m_outputUri(outputUri ? outputUri->clone() : nullptr),
      m_tempFolderUri(tempFolderUri ? tempFolderUri->clone() : nullptr),
      m_formatName(formatName ? formatName : ""), m_twoPass(twoPass) {}

CFfmpegGraphBuilder::~CFfmpegGraphBuilder() = default;

const char* CFfmpegGraphBuilder::getMuxerCommandInPort() const {
    return "ffmpeg05.muxxer.commandin";
}
const char* CFfmpegGraphBuilder::getMuxerNodeName() const { return "ffmpeg05.muxxer"; }
// The formats of both stream kinds go through portName, which replaces the single %d; an override
// must keep exactly one int placeholder. Stream 0 gives "ffmpeg05.muxxer.video.0.commandin".
const char* CFfmpegGraphBuilder::getVideoStreamCommandInFormat() const {
    return "ffmpeg05.muxxer.video.%d.commandin";
}
const char* CFfmpegGraphBuilder::getVideoStreamInFormat() const {
    return "ffmpeg05.muxxer.video.%d.in";
}
const char* CFfmpegGraphBuilder::getAudioStreamCommandInFormat() const {
    return "ffmpeg05.muxxer.audio.%d.commandin";
}
const char* CFfmpegGraphBuilder::getAudioStreamInFormat() const {
    return "ffmpeg05.muxxer.audio.%d.in";
}
// Sound and video ports have separate names here, so the first sound stream is number 0 too:
// "ffmpeg05.muxxer.audio.0.in".
int CFfmpegGraphBuilder::getAudioStreamNumber() const { return 0; }

// The order of the addGraph calls is the running order. The encoder takes its own reference on
// each graph, so the references held here may end with the call.
peru::P<IEncoder> CFfmpegGraphBuilder::buildEncoder(std::vector<SVideoEncoderInfo> video,
                                                    std::vector<SAudioEncoderInfo> audio,
                                                    IMovieEngineContext* engineContext) {
    peru::P<CFfmpegEncoder> encoder = peru::newObject<CFfmpegEncoder>();
    // Queued first, so the analysis has run to its end before the main graph, whose sound chain
    // contains the normaliser, starts.
    if (!audio.empty() && audio.front().normalizeAudio)
        encoder->addGraph(buildAnalysisGraph(audio.front(), engineContext).get());
    // Pass 0 is a single-pass build, 1 the first and 2 the second of two. The main graph gets 2
    // only if a first-pass graph was queued before it.
    int pass = 0;
    if (m_twoPass && !video.empty()) {
        // A null target makes the chain create its own graph; the muxer id 0 is not used, because
        // pass 1 writes to a file writer.
        encoder->addGraph(buildVideoChain(video.front(), 1, nullptr, 0, engineContext).get());
        pass = 2;
    }
    CKvrRef<kvr_graph> graph = CKvrRef<kvr_graph>::adopt(kvr_newGraph(getContext(), 0));
    kvr_id muxer = addNode(graph.get(), getMuxerNodeName(), false);
    // The count covers the whole vectors while only their front records become chains, so each
    // vector should hold at most one record: one video and one audio give 2.
    addMuxerCommand(graph.get(), muxer, video.size() + audio.size());
    if (!video.empty())
        buildVideoChain(video.front(), pass, graph.get(), muxer, engineContext);
    if (!audio.empty())
        buildAudioChain(audio.front(), graph.get(), muxer, engineContext);
    encoder->addGraph(graph.get());
    return encoder;
}

// Tells the muxer the container format, the number of streams and the final output URI. The
// individual streams are announced separately, by the write commands of addMuxerStreamInput.
void CFfmpegGraphBuilder::addMuxerCommand(kvr_graph graph, kvr_id muxer, size_t streamCount) {
    CKvrRef<kvr_table> table =
        CKvrRef<kvr_table>::adopt(kvr_newTable(kvr_objectGetContext(graph)));
    kvr_tableSetString(table.get(), "portclass", "staticcommand");
    kvr_tableSetString(table.get(), "format", m_formatName.c_str());
    kvr_tableSetInt(table.get(), "mux.streamcount", static_cast<int64_t>(streamCount));
    kvr_tableSetString(table.get(), "uri", escapedText(*m_outputUri).c_str());
    kvr_id command = addStaticCommand(graph, "read", table.get(), "command::muxxer.properties");
    kvr_id commandIn = kvr_graphFindNodePort(graph, muxer, getMuxerCommandInPort());
    connectPorts(graph, commandIn, command,
                 "cant connect the commandport to ffmpeg05.muxxer.commandin");
}

// Frames flow from the animation through status, image converter, resizer, frame rate converter
// and encoder to the writer. With `into` set, the nodes join that graph and the result is a
// further reference to it; otherwise the result owns a new graph.
CKvrRef<kvr_graph> CFfmpegGraphBuilder::buildVideoChain(const SVideoEncoderInfo& video, int pass,
                                                        kvr_graph into, kvr_id muxer,
                                                        IMovieEngineContext* engineContext) {
    CKvrRef<kvr_graph> graph = into ? CKvrRef<kvr_graph>::share(into)
                                    : CKvrRef<kvr_graph>::adopt(kvr_newGraph(getContext(), 0));
    kvr_graph g = graph.get();
    kvr_id animation = addAnimationNode(g, video, engineContext);
    SPorts status = addVideoStatusNode(g, video.processListener.get());
    SPorts resizer = addImageResizer(g);
    SPorts converter = addImageConverter(g);
    SPorts frameRate = addFrameRateConverter(g);
    kvr_id encoder = addNode(g, "ffmpeg05.encoder", false);
    kvr_id encoderIn = kvr_graphFindNodePort(g, encoder, "ffmpeg05.encoder.in");
    kvr_id encoderOut = kvr_graphFindNodePort(g, encoder, "ffmpeg05.encoder.out");
    // Only the chosen branch is evaluated, so exactly one write command is made and just the file
    // of this pass is recorded. Both branches yield the input port that takes the encoder's data.
    kvr_id writer = pass == 1 ? addFirstPassWriter(g, video, pass)
                              : addMuxerStreamInput(g, muxer, getVideoStreamCommandInFormat(),
                                                    getVideoStreamInFormat(), 0,
                                                    addVideoWriteCommand(g, video, pass));
    // Downstream input first, as every chain but the Windows Media one.
    connectPorts(g, writer, encoderOut, "could not connect the writerinport to the encoder outport");
    connectPorts(g, encoderIn, frameRate.out,
                 "could not connect the encoderinport to the frameratconverter");
    connectPorts(g, frameRate.in, resizer.out,
                 "could not connect the framerateconverter to the imageresizer");
    connectPorts(g, resizer.in, converter.out,
                 "could not connect the imageresizer to the imageconverter");
    connectPorts(g, converter.in, status.out,
                 "could not connect the imageconverter to the statusnode");
    connectPorts(g, status.in, animation, "could not connect the statusnode to the animationport");
    return graph;
}

// Sound flows from the source through converter and status to the encoder and on to the muxer,
// with the normaliser placed between status and encoder on request. Everything is added to the
// caller's graph, which must already contain the muxer.
void CFfmpegGraphBuilder::buildAudioChain(const SAudioEncoderInfo& audio, kvr_graph graph,
                                          kvr_id muxer, IMovieEngineContext* engineContext) {
    kvr_id sound = addAudioNode(graph, audio, engineContext);
    kvr_id encoder = addNode(graph, "ffmpeg05.encoder", false);
    kvr_id encoderIn = kvr_graphFindNodePort(graph, encoder, "ffmpeg05.encoder.in");
    kvr_id encoderOut = kvr_graphFindNodePort(graph, encoder, "ffmpeg05.encoder.out");
    kvr_id muxerIn = addMuxerStreamInput(graph, muxer, getAudioStreamCommandInFormat(),
                                         getAudioStreamInFormat(), getAudioStreamNumber(),
                                         addAudioWriteCommand(graph, audio));
    SPorts converter = addAudioConverter(graph);
    // The status node gets the same rate and channel count that addAudioWriteCommand puts in the
    // encoder's description, so a change to one must be made in both.
    SPorts status = addAudioStatusNode(graph, audio.processListener.get(), audio.sampleRate,
                                       audio.channelCount);
    connectPorts(graph, muxerIn, encoderOut, "could not connect the audiowriter to the encodernode");
    if (audio.normalizeAudio) {
        SPorts normalizer = addNormalizer(graph, audio.sampleRate, audio.channelCount);
        connectPorts(graph, encoderIn, normalizer.out,
                     "could not connect the normalizer to the encoder");
        connectPorts(graph, normalizer.in, status.out,
                     "could not connect the audiostatus to the normalizer");
    } else {
        connectPorts(graph, encoderIn, status.out,
                     "could not connect the audiostatus to the encoder");
    }
    connectPorts(graph, status.in, converter.out,
                 "could not connect the audiostatis to the audioconverter");
    connectPorts(graph, converter.in, sound,
                 "could not connect the audioconverter to the audioextractornode");
}

// This graph ends in the analyser and has no encoder, muxer or write command, so it records no
// file. The record's listener is used here and again in the main graph, so it is attached to the
// sound in both runs.
CKvrRef<kvr_graph> CFfmpegGraphBuilder::buildAnalysisGraph(const SAudioEncoderInfo& audio,
                                                           IMovieEngineContext* engineContext) {
    CKvrRef<kvr_graph> graph = CKvrRef<kvr_graph>::adopt(kvr_newGraph(getContext(), 1));
    kvr_graph g = graph.get();
    kvr_id sound = addAudioNode(g, audio, engineContext);
    SPorts converter = addAudioConverter(g);
    kvr_id analyzer = addLoudnessAnalyzer(g);
    // The analyser takes 16-bit stereo at 44100 samples per second.
    SPorts status = addAudioStatusNode(g, audio.processListener.get(), 44100, 2);
    connectPorts(g, analyzer, status.out,
                 "could not connect the normalize analyzer to the statusnode");
    connectPorts(g, status.in, converter.out,
                 "could not connect the statusnode to the audioconverternode");
    connectPorts(g, converter.in, sound,
                 "could not connect the audioconverter to the audioextractornode");
    return graph;
}

// Connects the write command to the stream's command port and returns its data port, which the
// caller joins to the encoder. For stream 1 of the M2TS muxer these are
// "m2tsmux.muxer.stream.1.commandin" and "m2tsmux.muxer.stream.1.data".
kvr_id CFfmpegGraphBuilder::addMuxerStreamInput(kvr_graph graph, kvr_id muxer,
                                                const char* commandInFormat,
                                                const char* dataFormat, int stream,
                                                kvr_id command) {
    auto findPort = [&](const std::string& name) {
        kvr_id port = kvr_graphFindNodePort(graph, muxer, name.c_str());
        // Port id 0 means not found. The error is given the graph, so it carries the graph's XML
        // and status to the catcher.
        if (!port)
            throw CError(ERROR_COULD_NOT_BUILD_GRAPH,
                         "could not find port " + name + " on ffmpeg muxxer", graph);
        return port;
    };
    const std::string commandIn = portName(commandInFormat, stream);
    kvr_id commandInPort = findPort(commandIn);
    const std::string message =
        "could not connect the commandnode \"" + commandIn + "\" to the muxxer";
    connectPorts(graph, commandInPort, command, message.c_str());
    return findPort(portName(dataFormat, stream));
}

// The name depends only on the output, the temp folder and the suffix, so repeated calls within a
// build refer to the same file.
peru::P<peru::IURI> CFfmpegGraphBuilder::tempFileUri(const char* suffix) const {
    return firstPassFileUri(*m_outputUri, m_tempFolderUri.get(), suffix);
}

// Wraps the encoder table as "contentdescription" in the table of a "write" command. The pass
// decides both the stream's URI and whether a first-pass file or the output is recorded.
kvr_id CFfmpegGraphBuilder::addVideoWriteCommand(kvr_graph graph, const SVideoEncoderInfo& video,
                                                 int pass) {
    CKvrRef<kvr_table> table = CKvrRef<kvr_table>::adopt(kvr_newTable(getContext()));
    {
        CKvrRef<kvr_table> encoder = createVideoEncoderProperties(video, pass);
        kvr_tableSet(table.get(), "contentdescription", kvr_asValue(encoder.get()));
    }
    peru::P<peru::IURI> stream;
    if (pass == 1) {
        stream = tempFileUri(".video.first");
        addFirstPassFile(stream);
    } else {
        // The stream's URI is the output's description with ".video" added, so "a.mpg" gives
        // "a.mpg.video". The file recorded is the output itself, which the muxer command names.
        stream = peru::makeURI(m_outputUri->getDescription() + ".video");
        addOutputFile(m_outputUri->clone());
    }
    kvr_tableSetString(table.get(), "uri", escapedText(*stream).c_str());
    kvr_tableSetString(table.get(), "mediatype", "video");
    return addStaticCommand(graph, "write", table.get(), "command:write");
}

// Uses two tables: the inner one describes the encoded sound, the outer one is the command around
// it. Unlike the video command it sets no URI.
kvr_id CFfmpegGraphBuilder::addAudioWriteCommand(kvr_graph graph, const SAudioEncoderInfo& audio) {
    CKvrRef<kvr_table> encoder = CKvrRef<kvr_table>::adopt(kvr_newTable(getContext()));
    kvr_table t = encoder.get();
    kvr_tableSetString(t, "portclass", "data");
    kvr_tableSetString(t, "mediatype", "audio");
    kvr_tableSetString(t, "format", getAudioCodec(m_formatName));
    kvr_tableSetInt(t, "bitrate", audio.bitrate);
    kvr_tableSetInt(t, "vbr", 0);
    kvr_tableSetInt(t, "samplerate", audio.sampleRate);
    kvr_tableSetInt(t, "channels", audio.channelCount);
    kvr_tableSetInt(t, "pcm.framesperpacket", audio.pcmFramesPerPacket);
    // "mul" is the ISO 639-2 code for multiple languages.
    kvr_tableSetString(t, "languageiso639", "mul");
    CKvrRef<kvr_table> table = CKvrRef<kvr_table>::adopt(kvr_newTable(getContext()));
    kvr_tableSet(table.get(), "contentdescription", kvr_asValue(t));
    kvr_tableSetString(table.get(), "mediatype", "audio");
    return addStaticCommand(graph, "write", table.get(), "command:write");
}

kvr_id CFfmpegGraphBuilder::addFirstPassWriter(kvr_graph graph, const SVideoEncoderInfo& video,
                                               int pass) {
    kvr_id command = addVideoWriteCommand(graph, video, pass);
    kvr_id writer = kvr_graphDirectCreateNode(graph, "filewriter", nullptr);
    // If the node could not be made, no port is looked up on it and connectPorts receives 0 as the
    // input.
    kvr_id commandIn = writer ? kvr_graphFindNodePort(graph, writer, "filewriter.commandin") : 0;
    connectPorts(graph, commandIn, command,
                 "could not connect the filewritercommandport to the writer");
    return kvr_graphFindNodePort(graph, writer, "filewriter.datain");
}

// Describes the encoded video for one pass. Derived builders call this first and add entries to
// the returned table, so entries set here can be replaced there.
CKvrRef<kvr_table> CFfmpegGraphBuilder::createVideoEncoderProperties(const SVideoEncoderInfo& video,
                                                                     int pass) {
    CKvrRef<kvr_table> table = CKvrRef<kvr_table>::adopt(kvr_newTable(getContext()));
    kvr_table t = table.get();
    const char* codec = getVideoCodec(m_formatName);
    kvr_tableSetString(t, "portclass", "data");
    kvr_tableSetString(t, "mediatype", "video");
    kvr_tableSetString(t, "format", codec);
    kvr_tableSetInt(t, "bitrate", video.bitrate);
    // The minimum counts only when it lies below the maximum: 4000000 with 8000000 is kept, while
    // 8000000 with 8000000, or any positive minimum with an unset maximum of 0, becomes 0.
    kvr_tableSetInt(t, "bitrate.min", video.minBitrate < video.maxBitrate ? video.minBitrate : 0);
    kvr_tableSetInt(t, "bitrate.max", video.maxBitrate);
    kvr_tableSetFract(t, "pixelaspectratio", 0, video.pixelAspectNum, video.pixelAspectDen);
    kvr_tableSetInt(t, "width", video.width);
    kvr_tableSetInt(t, "height", video.height);
    // A limit of 0 or less leaves the entry out of the table altogether, in contrast to the
    // bitrates, which are written even when 0.
    if (video.qMin > 0)
        kvr_tableSetInt(t, "quantizer.min", video.qMin);
    if (video.qMax > 0)
        kvr_tableSetInt(t, "quantizer.max", video.qMax);
    kvr_tableSetFract(t, "framerate", 0, video.frameRateNum, video.frameRateDen);
    // MPEG-2 starts with one B frame per non-B frame. This must stay ahead of the bFrameCount step
    // below, which overwrites it: a count of 2 gives 2, a count of 0 leaves 1 for MPEG-2 and no
    // entry for other codecs.
    if (std::string(codec) == "mpeg2.video") {
        kvr_tableSetInt(t, "usebframes", 1);
        kvr_tableSetInt(t, "bframe.countpernonbframe", 1);
    }
    // An unset size becomes 12, so 0 gives 12 and 15 stays 15.
    kvr_tableSetInt(t, "gopsize", video.gopSize > 0 ? video.gopSize : 12);
    // The tolerance applies to single-pass builds only; both passes of a two-pass build leave it
    // out.
    if (video.bitrateTolerance > 0 && pass == 0)
        kvr_tableSetInt(t, "bitrate.tolerance", video.bitrateTolerance);
    if (video.bFrameCount > 0) {
        kvr_tableSetInt(t, "usebframes", 1);
        kvr_tableSetInt(t, "bframe.countpernonbframe", video.bFrameCount);
    }
    if (pass != 0) {
        // Both passes must arrive at the same log URI, since pass 2 works from the statistics of
        // pass 1; the suffix therefore does not contain the pass number. It also differs from
        // ".video.first", the suffix of the first pass's stream.
        peru::P<peru::IURI> log = tempFileUri(".video.firstpass");
        kvr_tableSetString(t, "twopass.loguri", escapedText(*log).c_str());
        for (peru::P<peru::IURI>& file : statisticsFileUris(*log))
            addFirstPassFile(std::move(file));
        kvr_tableSetInt(t, "twopass.pass", pass);
    }
    // Taken from the builder's setting and not from the pass, so both passes describe the same
    // rate mode to the encoder.
    kvr_tableSetInt(t, "vbr", m_twoPass ? 1 : 0);
    kvr_tableSetInt(t, "vbvbuffersize", video.vbvBufferSize > 0 ? video.vbvBufferSize : 1835008);
    // The entry is left out when no metadata file was set. Its value is the URI's description, not
    // the escaped text used for the log URI above.
    if (const peru::IURI* metadata = getMetadataUri())
        kvr_tableSetString(t, "muxer.metadatauri", peru::win32::toUTF8Bytes(metadata->getDescription()).c_str());
    return table;
}

}  // namespace mge::moviedisc
