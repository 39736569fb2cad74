// Production graphs as the graph builders make them, over the C interface.
#include "platform/kvr/support/production_graph.h"

#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/kvr/support/test_sources.h"

namespace kvrtest {

namespace {

// Matches only at position 0, so "mux.m2ts" and longer names that begin with it count, while the
// same text further in does not.
bool isM2ts(const std::string &format) { return format.rfind("mux.m2ts", 0) == 0; }

// The type does double duty: it types the command node and is also the name under which the node's
// port is looked up.
kvr_id commandPort(kvr_graph graph, const char *action, kvr_table table, const char *type) {
    kvr_id node = kvr_graphAddNewStaticCommandNode(graph, action, table, type, nullptr);
    EXPECT_NE(0u, node);
    return kvr_graphFindNodePort(graph, node, type);
}

// Set from expectFailure at the start of each build and read by connect. It is shared by the whole
// file and keeps the last build's value, so any new caller of connect must set it first.
bool quietConnect = false;

// Takes the output first, in the direction the data flows, while the C call wants the input first;
// swapping them here would turn every link around. The context's log goes into the failure
// message, since the return value alone does not say why a link was refused.
bool connect(kvr_graph graph, kvr_id out, kvr_id in, const char *what) {
    int ok = kvr_graphCreateConnection(graph, in, out);
    if (!quietConnect) {
        EXPECT_EQ(1, ok) << what << "\n" << logText(kvr_objectGetContext(graph));
    }
    return ok == 1;
}

// The table belongs to the caller, which releases it once it has been wrapped in a write command.
kvr_table videoTable(kvr_context c, const ProductionSettings &s, const char *codec) {
    kvr_table t = kvr_newTable(c);
    kvr_tableSetString(t, "portclass", "data");
    kvr_tableSetString(t, "mediatype", "video");
    kvr_tableSetString(t, "format", codec);
    kvr_tableSetInt(t, "bitrate", s.bitrate);
    kvr_tableSetInt(t, "bitrate.min", s.minBitrate);
    kvr_tableSetInt(t, "bitrate.max", s.maxBitrate);
    kvr_tableSetFract(t, "pixelaspectratio", 0, 1, 1);
    kvr_tableSetInt(t, "width", s.width);
    kvr_tableSetInt(t, "height", s.height);
    kvr_tableSetFract(t, "framerate", 0, s.fpsNum, s.fpsDen);
    // MPEG-2 video gets one B-frame between its other frames even when bFrames is 0. This must
    // stay ahead of the bFrames block below, which sets the same keys again: with bFrames = 2 the
    // count is first 1, then 2.
    if (std::string(codec) == "mpeg2.video") {
        kvr_tableSetInt(t, "usebframes", 1);
        kvr_tableSetInt(t, "bframe.countpernonbframe", 1);
    }
    kvr_tableSetInt(t, "gopsize", s.gopSize);
    // Zero means "not set" for both quantizer limits; the key is then left out instead of being
    // written as 0.
    if (s.qMin > 0)
        kvr_tableSetInt(t, "quantizer.min", s.qMin);
    if (s.qMax > 0)
        kvr_tableSetInt(t, "quantizer.max", s.qMax);
    if (s.bFrames > 0) {
        kvr_tableSetInt(t, "usebframes", 1);
        kvr_tableSetInt(t, "bframe.countpernonbframe", s.bFrames);
    }
    if (s.pass) {
        kvr_tableSetString(t, "twopass.loguri", s.statsUri.c_str());
        kvr_tableSetInt(t, "twopass.pass", s.pass);
    }
    // Variable bit rate goes with two-pass encoding: passes 1 and 2 give 1, a single-pass run
    // (pass 0) gives 0.
    kvr_tableSetInt(t, "vbr", s.pass ? 1 : 0);
    kvr_tableSetInt(t, "vbvbuffersize", s.vbvBufferSize);
    if (!s.metadataUri.empty())
        kvr_tableSetString(t, "muxer.metadatauri", s.metadataUri.c_str());
    if (isM2ts(s.format)) {
        kvr_tableSetInt(t, "mpeg2.profile", 4);
        kvr_tableSetInt(t, "mpeg2.profile.level", 6);
    }
    if (s.threads)
        kvr_tableSetInt(t, "threads", s.threads);
    return t;
}

// Nests the description in a new command table and releases only that table; the description stays
// the caller's to release. An empty uri leaves the key out, as for the audio stream.
kvr_id writeCommand(kvr_context c, kvr_graph g, kvr_table description, const char *mediatype, const std::string &uri) {
    kvr_table t = kvr_newTable(c);
    kvr_tableSet(t, "contentdescription", kvr_asValue(description));
    if (!uri.empty())
        kvr_tableSetString(t, "uri", uri.c_str());
    kvr_tableSetString(t, "mediatype", mediatype);
    kvr_id port = commandPort(g, "write", t, "command:write");
    kvr_release(t);
    return port;
}

}  // namespace

// Every link is guarded by ok, so after the first refused one the later links are not tried and a
// test sees one failure instead of a chain of them. Most nodes are still created; the graph is
// released as a whole at the end.
kvr_graph buildProduction(kvr_context c, const ProductionSettings &s) {
    const char *videoCodec = nullptr, *audioCodec = nullptr;
    // Checked before the graph exists, so this return has nothing to release.
    if (!kvr_formatGetCodecs(s.format.c_str(), &videoCodec, &audioCodec)) {
        ADD_FAILURE() << "unknown format " << s.format;
        return nullptr;
    }
    bool m2ts = isM2ts(s.format);
    quietConnect = s.expectFailure;
    std::string muxer = m2ts ? "m2tsmux" : "ffmpeg05.muxxer";
    kvr_graph g = kvr_newGraph(c, 0);
    kvr_id muxerNode = 0;
    bool ok = true;
    // The first pass has no muxer, and muxerNode stays 0. muxerStream looks its ports up on that
    // node, so it may only be called when pass is not 1; both calls below keep to this.
    if (s.pass != 1) {
        muxerNode = kvr_graphDirectCreateNode(g, muxer.c_str(), nullptr);
        EXPECT_NE(0u, muxerNode) << logText(c);
        kvr_table command = kvr_newTable(c);
        kvr_tableSetString(command, "portclass", "staticcommand");
        kvr_tableSetString(command, "format", s.format.c_str());
        // Must agree with the number of muxerStream calls below: one for video, and one more when
        // audio is on.
        kvr_tableSetInt(command, "mux.streamcount", s.audio ? 2 : 1);
        kvr_tableSetString(command, "uri", ("file://" + s.output).c_str());
        kvr_id port = commandPort(g, "read", command, "command::muxxer.properties");
        kvr_release(command);
        ok = ok && connect(g, port, kvr_graphFindNodePort(g, muxerNode, (muxer + ".commandin").c_str()), "muxer command");
    }
    // Connects a stream's command and hands back its data port, which the caller links to the
    // encoder.
    auto muxerStream = [&](bool video, int index, kvr_id commandPortId) {
        // The m2ts muxer numbers all streams in one row, the other one counts video and audio
        // apart. The audio stream is therefore "m2tsmux.muxer.stream.1" in the first case and
        // "ffmpeg05.muxxer.audio.0" in the second.
        std::string base = m2ts ? "m2tsmux.muxer.stream." + std::to_string(index)
                                : "ffmpeg05.muxxer." + std::string(video ? "video." : "audio.") + std::to_string(index);
        kvr_id cmdIn = kvr_graphFindNodePort(g, muxerNode, (base + ".commandin").c_str());
        EXPECT_NE(0u, cmdIn) << base;
        ok = ok && connect(g, commandPortId, cmdIn, "stream command");
        kvr_id data = kvr_graphFindNodePort(g, muxerNode, (base + (m2ts ? ".data" : ".in")).c_str());
        EXPECT_NE(0u, data) << base;
        return data;
    };

    // Video chain: source, converter, resizer, frame-rate converter, encoder, writer.
    kvr_table video = videoTable(c, s, videoCodec);
    // The port the video encoder will feed: the file writer's input in pass 1, the muxer's video
    // stream otherwise.
    kvr_id writer = 0;
    if (s.pass == 1) {
        kvr_id command = writeCommand(c, g, video, "video", s.firstPassUri);
        kvr_id fw = 0;
        // Called for the node id it stores in fw; the port it returns is looked up again below.
        nodePort(g, "filewriter", "filewriter.commandin", &fw);
        ok = ok && connect(g, command, kvr_graphFindNodePort(g, fw, "filewriter.commandin"), "file writer command");
        writer = kvr_graphFindNodePort(g, fw, "filewriter.datain");
    } else {
        writer = muxerStream(true, 0, writeCommand(c, g, video, "video", "file://" + s.output + ".video"));
    }
    kvr_release(video);
    kvr_id srcOut = nodePort(g, "testvideo", "testvideo.out");
    kvr_id conv = 0, resize = 0, frc = 0, enc = 0;
    nodePort(g, "ffmpeg05.imageconverter", "ffmpeg05.imageconvert.in", &conv);
    nodePort(g, "ffmpeg05.imageresizer", "ffmpeg05.imageresize.in", &resize);
    nodePort(g, "framerateconvert", "framerateconvert.in", &frc);
    nodePort(g, "ffmpeg05.encoder", "ffmpeg05.encoder.in", &enc);
    auto port = [&](kvr_id node, const char *name) { return kvr_graphFindNodePort(g, node, name); };
    // The chain is linked from its end to its start, so the source is connected last, when
    // everything behind it is already joined.
    ok = ok && connect(g, port(enc, "ffmpeg05.encoder.out"), writer, "encoder to writer");
    ok = ok && connect(g, port(frc, "framerateconvert.out"), port(enc, "ffmpeg05.encoder.in"), "frc to encoder");
    ok = ok && connect(g, port(resize, "ffmpeg05.imageresize.out"), port(frc, "framerateconvert.in"), "resizer to frc");
    ok = ok && connect(g, port(conv, "ffmpeg05.imageconvert.out"), port(resize, "ffmpeg05.imageresize.in"), "converter to resizer");
    ok = ok && connect(g, srcOut, port(conv, "ffmpeg05.imageconvert.in"), "source to converter");

    // Pass 1 leaves the audio out even when s.audio is set, as there is no muxer to take it.
    if (s.audio && s.pass != 1) {
        kvr_id aenc = 0, aconv = 0;
        nodePort(g, "ffmpeg05.encoder", "ffmpeg05.encoder.in", &aenc);
        kvr_table audio = kvr_newTable(c);
        kvr_tableSetString(audio, "portclass", "data");
        kvr_tableSetString(audio, "mediatype", "audio");
        kvr_tableSetString(audio, "format", audioCodec);
        kvr_tableSetInt(audio, "bitrate", s.audioBitrate);
        kvr_tableSetInt(audio, "vbr", 0);
        kvr_tableSetInt(audio, "samplerate", s.sampleRate);
        kvr_tableSetInt(audio, "channels", s.channels);
        kvr_tableSetInt(audio, "pcm.framesperpacket", 0);
        kvr_tableSetString(audio, "languageiso639", "mul");
        kvr_id data = muxerStream(false, m2ts ? 1 : 0, writeCommand(c, g, audio, "audio", ""));
        kvr_release(audio);
        nodePort(g, "ffmpeg05.audioconvert", "ffmpeg05.audioconvert.in", &aconv);
        ok = ok && connect(g, port(aenc, "ffmpeg05.encoder.out"), data, "audio encoder to muxer");
        ok = ok && connect(g, port(aconv, "ffmpeg05.audioconvert.out"), port(aenc, "ffmpeg05.encoder.in"), "audio converter to encoder");
        // The tone source is created inside the guarded call, so it is not even made once an
        // earlier link has failed.
        ok = ok && connect(g, nodePort(g, "testaudio", "testaudio.out"), port(aconv, "ffmpeg05.audioconvert.in"), "tone to converter");
    }
    if (!ok) {
        kvr_release(g);
        return nullptr;
    }
    return g;
}

// Reads one "key=value" per line and skips lines without "=". The exit code is not looked at: if
// ffprobe prints nothing, the map is empty.
std::map<std::string, std::string> probe(const std::string &path, const std::string &extra) {
    std::string out;
    run("ffprobe -v error -of flat " + extra + " '" + path + "'", &out);
    std::map<std::string, std::string> values;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        // Splits at the first "=", so a value may contain more of them.
        size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string value = line.substr(eq + 1);
        // Strips the quotes around strings: "mpeg2video" with its quotes has 12 characters, and
        // the 10 from position 1 are kept. Numbers come without quotes and pass unchanged.
        if (value.size() >= 2 && value.front() == '"')
            value = value.substr(1, value.size() - 2);
        values[line.substr(0, eq)] = value;
    }
    return values;
}

std::string decodeErrors(const std::string &path) {
    std::string out;
    // ffmpeg writes its messages to stderr, which run does not capture by itself; hence the 2>&1.
    int code = run("ffmpeg -nostdin -v error -xerror -i '" + path + "' -f null - 2>&1", &out);
    // Keeps an empty result meaning success: a decode that fails without a message still returns
    // text.
    if (code != 0 && out.empty())
        out = "ffmpeg exit code " + std::to_string(code);
    return out;
}

double psnrAgainstRaw(const std::string& path, const std::string& raw, int width, int height) {
    std::string out;
    // The raw file has no header, so its format and size must stand before its own -i. No -v error
    // here, because the PSNR summary is an ordinary log message and would be silenced with the
    // rest.
    run("ffmpeg -nostdin -i '" + path + "' -f rawvideo -pix_fmt yuv420p -s " +
            std::to_string(width) + "x" + std::to_string(height) + " -i '" + raw +
            "' -lavfi psnr -f null - 2>&1",
        &out);
    const size_t at = out.find(" average:");
    // The 9 skips " average:" itself, and atof stops at the blank after the number: "
    // average:38.52 min:" gives 38.52. Identical pictures are reported as "inf", which atof turns
    // into infinity.
    return at == std::string::npos ? 0 : std::atof(out.c_str() + at + 9);
}

}  // namespace kvrtest
