// The Windows Media encoder node in the one-graph layout of the WMF build, judged by ffprobe.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "tlm_kvr.h"

#include "platform/kvr/support/production_graph.h"
#include "platform/kvr/support/test_sources.h"

namespace wmf_encoder_node_test {
namespace {

using kvrtest::logText;
using kvrtest::nodePort;

/// Picture chain of one pass: source, converter, frame-rate converter, converter, encoder input.
void addPictureChain(kvr_graph g, kvr_id encoderInput) {
    // The ids are kept because each of these nodes is linked on both sides, and its output port is
    // looked up later. Two nodes share the converter's name, so only the id tells them apart.
    kvr_id conv1 = 0, frc = 0, conv2 = 0;
    kvr_id src = nodePort(g, "testvideo", "testvideo.out");
    nodePort(g, "ffmpeg05.imageconverter", "ffmpeg05.imageconvert.in", &conv1);
    nodePort(g, "framerateconvert", "framerateconvert.in", &frc);
    nodePort(g, "ffmpeg05.imageconverter", "ffmpeg05.imageconvert.in", &conv2);
    auto port = [&](kvr_id node, const char *name) { return kvr_graphFindNodePort(g, node, name); };
    // The WMF build passes the upstream port first.
    EXPECT_EQ(1, kvr_graphCreateConnection(g, port(conv2, "ffmpeg05.imageconvert.out"), encoderInput)) << logText(kvr_objectGetContext(g));
    // Links are made from the encoder back towards the source, against the flow of the pictures,
    // so the source is joined last to a chain that is already complete. EXPECT lets the remaining
    // links be tried after one fails.
    EXPECT_EQ(1, kvr_graphCreateConnection(g, port(frc, "framerateconvert.out"), port(conv2, "ffmpeg05.imageconvert.in")));
    EXPECT_EQ(1, kvr_graphCreateConnection(g, port(conv1, "ffmpeg05.imageconvert.out"), port(frc, "framerateconvert.in")));
    EXPECT_EQ(1, kvr_graphCreateConnection(g, src, port(conv1, "ffmpeg05.imageconvert.in")));
}

TEST(WmfEncoderNodeTest, OneAndTwoPassProductionsArePlayableWindowsMedia) {
    kvr_context context;
    ASSERT_EQ(0, kvr_create(&context));
    for (const char *module : {"tlm_ffmpeg05.dll", "tlm_avifile.dll", "tlm_directshow.dll", "tlm_customds.dll",
                               "tlm_wmf.dll", "tlm_m2tsmux.dll"})
        ASSERT_EQ(0, kvr_loadPluginModule(context, module)) << module << logText(context);
    // The chain has no resizer, so the source gets the very size that ffprobe must find in the
    // file.
    kvrtest::SourceSettings source;
    source.width = 176;
    source.height = 144;
    kvrtest::registerSources(context, &source);
    std::string folder = kvrtest::tempFolder();
    // Both rounds share the context, the modules and the source settings, but each builds its own
    // graph and writes its own file.
    for (bool twoPass : {false, true}) {
        SCOPED_TRACE(twoPass ? "two passes" : "one pass");
        // The two-pass name contains a space: this plain path is for ffprobe, while the command's
        // uri spells it %20. The encoder has to decode the uri, or the probe finds no file under
        // this name.
        std::string output = folder + (twoPass ? "/two pass.wmv" : "/one.wmv");
        kvr_graph g = kvr_newGraph(context, 0);
        kvr_id encoder = kvr_graphDirectCreateNodeInBox(g, "wmf.encoder", nullptr);
        ASSERT_NE(0u, encoder);
        kvr_table command = kvr_newTable(context);
        kvr_tableSetInt(command, "bitrate", 800000);
        kvr_tableSetInt(command, "bitrate.max", 1200000);
        kvr_tableSetString(command, "uri", ("file://" + folder + (twoPass ? "/two%20pass.wmv" : "/one.wmv")).c_str());
        kvr_tableSetInt(command, "bitrate.audio", 128000);
        kvr_tableSetInt(command, "samplerate", 44100);
        kvr_tableSetInt(command, "channels", 2);
        // The node is added under the same name as its port, and is found again by that name
        // below. The test's own reference to the table is released once the node has been made
        // from it.
        kvr_graphAddNewStaticCommandNode(g, "read", command, "command::properties", nullptr);
        kvr_release(command);
        kvr_id commandNode = kvr_graphFindNode(g, "command::properties");
        ASSERT_EQ(1, kvr_graphCreateConnection(g, kvr_graphFindNodePort(g, commandNode, "command::properties"),
                                               kvr_graphFindNodePort(g, encoder, "wmf.encoder.command.in")));
        addPictureChain(g, kvr_graphFindNodePort(g, encoder, "wmf.encoder.video.in"));
        // The second pass has a video input of its own, fed by a second complete chain with its
        // own source node. Both passes thus belong to one graph and a single runGraph call covers
        // them.
        if (twoPass)
            addPictureChain(g, kvr_graphFindNodePort(g, encoder, "wmf.encoder.video.in.secondpass"));
        // Audio is linked once, even with two passes; there is no second audio chain to match the
        // second video input.
        kvr_id aconv = 0;
        nodePort(g, "ffmpeg05.audioconvert", "ffmpeg05.audioconvert.in", &aconv);
        ASSERT_EQ(1, kvr_graphCreateConnection(g, kvr_graphFindNodePort(g, aconv, "ffmpeg05.audioconvert.out"),
                                               kvr_graphFindNodePort(g, encoder, "wmf.encoder.audio.in")));
        ASSERT_EQ(1, kvr_graphCreateConnection(g, nodePort(g, "testaudio", "testaudio.out"),
                                               kvr_graphFindNodePort(g, aconv, "ffmpeg05.audioconvert.in")));
        ASSERT_TRUE(kvrtest::runGraph(g)) << logText(context);
        kvr_release(g);

        auto p = kvrtest::probe(output, "-count_frames -show_streams -show_format");
        EXPECT_EQ("asf", p["format.format_name"]);
        EXPECT_EQ("wmv2", p["streams.stream.0.codec_name"]);
        EXPECT_EQ("176", p["streams.stream.0.width"]);
        EXPECT_EQ("144", p["streams.stream.0.height"]);
        // Counting the frames read shows that the pictures are in the file once: 25 in both
        // rounds, although the two-pass graph feeds the encoder from two chains.
        EXPECT_EQ("25", p["streams.stream.0.nb_read_frames"]);
        EXPECT_EQ("wmav2", p["streams.stream.1.codec_name"]);
        // This is the sample rate set in the command table.
        EXPECT_EQ("44100", p["streams.stream.1.sample_rate"]);
        EXPECT_NEAR(1.0, std::atof(p["format.duration"].c_str()), 0.2);
        EXPECT_EQ("", kvrtest::decodeErrors(output));
        // The name is built from the decoded path, so the two-pass round looks for "two
        // pass.wmv.firstpass.log".
        EXPECT_FALSE(std::filesystem::exists(output + ".firstpass.log")) << "the statistics are removed";
    }
    // The context goes only after both rounds, when their graphs have been released, and while the
    // registered source is still in scope.
    kvr_destroy(context);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace wmf_encoder_node_test
