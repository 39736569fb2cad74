// Tests of the loudness analyser and the normaliser in small graphs built by
// hand: a scripted source, the node, a capturing sink.
#include "moviedisc/kvrnormalize/normalize_node.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "moviedisc/kvrnormalize/analyzer_node.h"
#include "moviedisc/kvrnormalize/pcm_gain.h"
#include "moviedisc/support/graph_nodes.h"
#include "platform/kvr/support/test_sources.h"

namespace {

using namespace moviedisc::kvrnormalize;

// Runs the analyser and the normaliser in two graphs that share one context and one analyser
// object. The analysis graph drains the loud script into the analyser. The main graph sends the
// other script through the normaliser, which is given a pointer to that analyser, into a capturing
// sink. Tests queue blocks before they run a graph, and they choose which graph moves first,
// because the moment at which the normaliser reads the gain factor is itself under test.
std::vector<int16_t> samplesOf(const std::string& bytes) {
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

class CNormalizeNodeTest : public ::testing::Test {
protected:
    // The node names have to be known to the context before a graph asks for them by name. The
    // scripts and the capture are handed over by address, so they are fixture members and outlive
    // both graphs.
    void SetUp() override {
        ASSERT_EQ(0, kvr_create(&m_context));
        nodetest::registerScriptedSource(m_context, "source", &m_script);
        nodetest::registerScriptedSource(m_context, "loud", &m_loud);
        nodetest::registerCapture(m_context, "sink", &m_capture);
        m_analyzer = peru::newObject<CAnalyzerNode>(m_context, "kvrnormalizeranalyzer.0");
    }
    void TearDown() override {
        // The graphs are released first, then the node objects behind their names, and the context
        // last because everything else was created in it. A test that needs one graph leaves the
        // other handle null.
        for (kvr_graph graph : {m_graph, m_analysis})
            if (graph)
                kvr_release(graph);
        m_normalizer = nullptr;
        m_analyzer = nullptr;
        kvr_destroy(m_context);
    }

    /// source -> normaliser -> sink.
    void buildMain(int32_t bytesPerSample = 2) {
        // The sample width is fixed here by argument and not taken from the blocks, which lets a
        // test ask for a width that its blocks do not have.
        m_normalizer = peru::newObject<CNormalizeNode>(m_context, m_analyzer.get(),
                                                       "kvrnormalizer.0", 44100, 2, bytesPerSample);
        m_graph = kvr_newGraph(m_context, 0);
        ASSERT_TRUE(
            nodetest::connect(m_graph, nodetest::createAndFindPort(m_graph, "source", "source.out"),
                              nodetest::createAndFindPort(m_graph, "kvrnormalizer.0",
                                                          "kvrnormalizer.0.in", &m_normalizerId)));
        // The out port is looked up through the id stored by the first connection, so that both
        // connections meet at the same normaliser node.
        ASSERT_TRUE(nodetest::connect(
            m_graph, kvr_graphFindNodePort(m_graph, m_normalizerId, "kvrnormalizer.0.out"),
            nodetest::createAndFindPort(m_graph, "sink", "sink.in")));
    }
    /// loud -> analyser, run to its end.
    void runAnalysis() {
        // Call this once per test: m_analysis has room for one graph, and TearDown releases just
        // that one.
        m_analysis = kvr_newGraph(m_context, 1);
        ASSERT_TRUE(nodetest::connect(
            m_analysis, nodetest::createAndFindPort(m_analysis, "loud", "loud.out"),
            nodetest::createAndFindPort(m_analysis, "kvrnormalizeranalyzer.0",
                                        "kvrnormalizeranalyzer.0.in")));
        ASSERT_TRUE(kvrtest::runGraph(m_analysis)) << kvrtest::logText(m_context);
    }

    kvr_context m_context = nullptr;
    kvr_graph m_graph = nullptr;
    kvr_graph m_analysis = nullptr;
    kvr_id m_normalizerId = 0;
    nodetest::SScript m_script;
    nodetest::SScript m_loud;
    nodetest::SCapture m_capture;
    peru::P<CAnalyzerNode> m_analyzer;
    peru::P<CNormalizeNode> m_normalizer;
};

TEST_F(CNormalizeNodeTest, TakesTheGainOnceAtTheFirstBlock) {
    // Small values that halve without a remainder, so the expected output does not depend on how
    // the scaling rounds.
    const std::vector<int16_t> samples = {1000, -1000, 3000, -3000};
    m_script.add(nodetest::newSoundBlock(m_context, samples, 44100, 2, 0.0));
    m_script.add(nodetest::newSoundBlock(m_context, samples, 44100, 2, 0.1));
    buildMain();
    // The analyser has not ended yet: gain factor 1.0, which the formula reads
    // as half.
    while (m_capture.count == 0)
        ASSERT_TRUE(kvr_graphWork(m_graph)) << kvrtest::logText(m_context);
    // A loud analysis afterwards changes the factor, not the normaliser.
    for (int i = 0; i < 20; ++i)
        m_loud.add(nodetest::newSoundBlock(m_context, std::vector<int16_t>(8820, 20000), 44100, 2,
                                           i * 0.1));
    // The loud script now holds twenty blocks of 4410 stereo frames, 2 s in all, and the main
    // graph still has its second block to deliver.
    runAnalysis();
    // Without a changed factor the test would prove nothing, since the second block would come out
    // halved whether or not the normaliser read the factor again.
    EXPECT_NE(1.0, m_analyzer->getGainFactor());
    ASSERT_TRUE(kvrtest::runGraph(m_graph)) << kvrtest::logText(m_context);
    // A factor of 1.0 gives the multiplier 32768, and 1000 * 32768 / 65536 = 500. The second block
    // has the same values although the factor has changed by then.
    EXPECT_EQ((std::vector<int16_t>{500, -500, 1500, -1500, 500, -500, 1500, -1500}),
              samplesOf(m_capture.bytes));
    // Copies of the blocks, not the blocks themselves.
    ASSERT_EQ(3u, m_capture.tables.size());
    EXPECT_NE(m_script.tables[0], m_capture.tables[0]);
    // The copy must carry the other entries of the block too, here its time. The third captured
    // table is the end of the stream.
    EXPECT_EQ(0.1, kvr_tableGetDouble(m_capture.tables[1], "presentationtime", -1));
    void* sent = nullptr;
    size_t size = 0;
    kvr_tableGetData(m_script.tables[0], "data", &sent, &size);
    EXPECT_EQ(1000, static_cast<int16_t*>(sent)[0]) << "the source's block is untouched";
}

TEST_F(CNormalizeNodeTest, EndOfStreamAloneIsPassedUnchangedAndFinishes) {
    // The script stays empty, so the source has nothing to send but the end of the stream.
    buildMain();
    ASSERT_TRUE(kvrtest::runGraph(m_graph)) << kvrtest::logText(m_context);
    ASSERT_EQ(1u, m_capture.tables.size());
    EXPECT_EQ(1, kvr_tableGetInt(m_capture.tables[0], "endofstream", 0));
    EXPECT_FALSE(kvr_tableHas(m_capture.tables[0], "data"));
    EXPECT_TRUE(kvr_nodeGetFinishedForNow(kvr_graphGetNode(m_graph, m_normalizerId)));
}

TEST_F(CNormalizeNodeTest, AnalysisOfNothingGivesUnityGain) {
    runAnalysis();  // the end of the stream only
    // This cannot be the starting factor 1.0, which would give 32768. An analysis that ends
    // without sound has to leave a value such as NaN, which the formula maps to 65536.
    EXPECT_EQ(65536, pcm16Multiplier(m_analyzer->getGainFactor()));
}

TEST_F(CNormalizeNodeTest, AnalysisOfAQuietToneRaisesItToTheReference) {
    // 1 kHz stereo sine at 0.0316 of full scale: -30 LUFS, 12 dB below -18.
    std::vector<int16_t> tone(44100 * 2);
    // i / 2 is the frame number, so left and right get equal values. A second holds exactly 1000
    // cycles, so the block can be repeated without a jump where the copies join.
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] =
            int16_t(std::lround(1036.2 * std::sin(2 * M_PI * 1000.0 * double(i / 2) / 44100)));
    for (int second = 0; second < 4; ++second)
        m_loud.add(nodetest::newSoundBlock(m_context, tone, 44100, 2, second));
    runAnalysis();
    // 12 dB is a factor of about 3.98, or a multiplier near 260900. The tolerance of 0.05 in the
    // factor is about 0.1 dB.
    EXPECT_NEAR(std::pow(10.0, 12.0 / 20.0) * 65536.0,
                double(pcm16Multiplier(m_analyzer->getGainFactor())), 65536.0 * 0.05);
}

TEST_F(CNormalizeNodeTest, SampleWidthOtherThanOneOrTwoFailsTheStep) {
    m_script.add(nodetest::newSoundBlock(m_context, {1, 2, 3}, 44100, 2, 0.0));
    // Building succeeds even with a width of 3. The refusal comes when the first block is
    // processed, so it is the run that fails.
    buildMain(3);
    EXPECT_FALSE(kvrtest::runGraph(m_graph));
    const std::string log = kvrtest::logText(m_context);
    // The log has to name the node as well as the width, so that a failed run can be traced to its
    // place in the graph.
    EXPECT_NE(std::string::npos, log.find("kvrnormalizer.0")) << log;
    EXPECT_NE(std::string::npos, log.find("unsupported sample width of 3 bytes")) << log;
}

}  // namespace
