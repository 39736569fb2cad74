// The loudness pass end to end: a -30 LUFS tone made by ffmpeg goes through
// the analysis graph (source, audio converter, status node at 44100/2,
// analyser), then the main graph (source, converter, status node,
// normaliser, sink); ffmpeg's ebur128 filter measures what the sink got.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moviedisc/kvrnormalize/analyzer_node.h"
#include "moviedisc/kvrnormalize/normalize_node.h"
#include "moviedisc/kvrstatus/kvr_status_node_audio.h"
#include "moviedisc/support/graph_nodes.h"
#include "platform/kvr/support/test_sources.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace {

using moviedisc::kvrnormalize::CAnalyzerNode;
using moviedisc::kvrnormalize::CNormalizeNode;
using moviedisc::kvrstatus::CKVRStatusNodeAudio;

// The rate of the test tone and of the main graph. The ffmpeg command lines spell out 48000
// themselves, so they have to change together with this constant.
constexpr int kRate = 48000;
// A tenth of a second at 48000 frames a second.
constexpr int kBlockFrames = 4800;

/// ffmpeg's integrated loudness of raw stereo 16-bit samples at 48000/s.
double integratedLoudness(const std::string& samples) {
    // The ebur128 filter reports through ffmpeg's log on standard error, so that is redirected
    // into the captured output; the filtered sound itself goes to the null muxer.
    lumi_test::SToolResult result =
        lumi_test::runTool("ffmpeg -nostdin -hide_banner -f s16le -ar 48000 -ac 2 -i @FILE@ -af "
                           "ebur128 -f null - 2>&1",
                           samples);
    std::smatch match;
    // Matching starts at the heading of the closing summary, with \s* crossing the line break
    // before "I:", so the running values logged during the measurement are not picked up.
    const std::regex integrated(R"(Integrated loudness:\s*I:\s*(-?[0-9.]+) LUFS)");
    EXPECT_TRUE(std::regex_search(result.output, match, integrated)) << result.output;
    // Without a match the expectation above has already failed; 0.0 merely avoids converting an
    // empty match and is far from both loudness values the test looks for.
    return match.empty() ? 0.0 : std::stod(match[1]);
}

class LoudnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, kvr_create(&m_context));
        // This has to come before soundChain, which creates the ffmpeg05.audioconvert node by
        // name.
        ASSERT_EQ(0, kvr_loadPluginModule(m_context, "tlm_ffmpeg05.dll"));
        nodetest::registerScriptedSource(m_context, "tone", &m_tone);
        nodetest::registerCapture(m_context, "sink", &m_capture);
    }
    void TearDown() override {
        // Graphs are released first, then the status nodes, and the context they were all made
        // with goes last.
        for (kvr_graph graph : m_graphs)
            kvr_release(graph);
        m_nodes.clear();
        kvr_destroy(m_context);
    }

    /// tone -> audio converter -> status node; the status node's output port.
    kvr_id soundChain(kvr_graph graph, const std::string& status, int rate) {
        // Keeping the node in m_nodes holds it alive after this function returns, through the run
        // of the graph and until TearDown.
        m_nodes.push_back(peru::newObject<CKVRStatusNodeAudio>(m_context, status, rate, 2, 16));
        static_cast<CKVRStatusNodeAudio*>(m_nodes.back().get())->describeFormats();
        kvr_id statusId = 0;
        EXPECT_TRUE(nodetest::connect(graph, nodetest::createAndFindPort(graph, "tone", "tone.out"),
                                      nodetest::createAndFindPort(graph, "ffmpeg05.audioconvert",
                                                                  "ffmpeg05.audioconvert.in")));
        // The converter was created by the connection above, so it is looked up by name here;
        // creating it again would give a second, unconnected one. The same call fills statusId,
        // which the return line needs.
        EXPECT_TRUE(nodetest::connect(
            graph,
            kvr_graphFindNodePort(graph, kvr_graphFindNode(graph, "ffmpeg05.audioconvert"),
                                  "ffmpeg05.audioconvert.out"),
            nodetest::createAndFindPort(graph, status, status + ".in", &statusId)));
        return kvr_graphFindNodePort(graph, statusId, (status + ".out").c_str());
    }

    kvr_context m_context = nullptr;
    std::vector<kvr_graph> m_graphs;
    std::vector<peru::P<peru::CObject>> m_nodes;
    nodetest::SScript m_tone;
    nodetest::SCapture m_capture;
};

TEST_F(LoudnessTest, MainGraphComesOutAtMinus18Lufs) {
    // The sine source has an amplitude of 1/8, about -18.06 dB, and the volume filter takes off
    // 11.94 dB more. A 1 kHz tone alike in both channels then measures about -30 LUFS.
    lumi_test::SToolResult tone = lumi_test::runTool(
        "ffmpeg -nostdin -v error -f lavfi -i sine=frequency=1000:sample_rate=48000:duration=8 "
        "-af 'pan=stereo|c0=c0|c1=c0,volume=-11.94dB' -f s16le -");
    ASSERT_EQ(0, tone.exitCode);
    // The input is checked first, so that a wrong tone is not mistaken for a fault of the graphs.
    ASSERT_NEAR(-30.0, integratedLoudness(tone.output), 0.2);
    std::vector<int16_t> block(size_t(kBlockFrames) * 2);
    const size_t blockBytes = block.size() * 2;
    // Only whole blocks are taken, and a shorter rest would be dropped. A block is 4800 * 2 * 2 =
    // 19200 bytes, so 8 seconds, 1536000 bytes, make 80 blocks.
    for (size_t at = 0; at + blockBytes <= tone.output.size(); at += blockBytes) {
        std::memcpy(block.data(), tone.output.data() + at, blockBytes);
        // A stereo frame has 4 bytes, so at / 4 counts frames: the second block starts at byte
        // 19200, frame 4800, which is 0.1 s.
        m_tone.add(nodetest::newSoundBlock(m_context, block, kRate, 2, double(at / 4) / kRate));
    }

    peru::P<CAnalyzerNode> analyzer =
        peru::newObject<CAnalyzerNode>(m_context, "kvrnormalizeranalyzer.0");
    kvr_graph analysis = kvr_newGraph(m_context, 1);
    m_graphs.push_back(analysis);
    // The analysis gets the sound at 44100 while the main graph runs at 48000, so the measured
    // loudness has to hold across a change of rate.
    ASSERT_TRUE(nodetest::connect(analysis, soundChain(analysis, "kvrstatus.0", 44100),
                                  nodetest::createAndFindPort(analysis, "kvrnormalizeranalyzer.0",
                                                              "kvrnormalizeranalyzer.0.in")));
    // This run must be complete before the main graph starts, because the normaliser is handed the
    // analyser that has measured here.
    ASSERT_TRUE(kvrtest::runGraph(analysis)) << kvrtest::logText(m_context);

    peru::P<CNormalizeNode> normalizer =
        peru::newObject<CNormalizeNode>(m_context, analyzer.get(), "kvrnormalizer.0", kRate, 2, 2);
    kvr_graph main = kvr_newGraph(m_context, 0);
    m_graphs.push_back(main);
    kvr_id normalizerId = 0;
    ASSERT_TRUE(nodetest::connect(
        main, soundChain(main, "kvrstatus.1", kRate),
        nodetest::createAndFindPort(main, "kvrnormalizer.0", "kvrnormalizer.0.in", &normalizerId)));
    ASSERT_TRUE(nodetest::connect(main,
                                  kvr_graphFindNodePort(main, normalizerId, "kvrnormalizer.0.out"),
                                  nodetest::createAndFindPort(main, "sink", "sink.in")));
    ASSERT_TRUE(kvrtest::runGraph(main)) << kvrtest::logText(m_context);

    // Without the end of the stream the capture could be a mere part of the sound, and its
    // loudness would say little.
    ASSERT_TRUE(m_capture.endOfStream);
    // The tone has to be raised by about 12 dB, from -30 to -18 LUFS.
    EXPECT_NEAR(-18.0, integratedLoudness(m_capture.bytes), 0.5);
    std::vector<int16_t> samples(m_capture.bytes.size() / 2);
    std::memcpy(samples.data(), m_capture.bytes.data(), samples.size() * 2);
    // A sample at either end of the 16-bit range counts as clipped. At -18 LUFS this tone peaks
    // near 4100, so there is ample room.
    for (int16_t sample : samples)
        ASSERT_TRUE(sample > -32768 && sample < 32767) << "clipped";
}

}  // namespace
