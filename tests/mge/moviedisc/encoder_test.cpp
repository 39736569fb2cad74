// Tests of the encoders over small graphs built by hand (scripted source,
// capturing sink, a node that fails on purpose).
#include "mge/moviedisc/ffmpeg_encoder.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mge/i_graph_work_listener.h"
#include "mge/moviedisc/error.h"
#include "mge/moviedisc/wmf_encoder.h"
#include "moviedisc/support/graph_nodes.h"
#include "peru/p.h"
#include "platform/kvr/support/test_sources.h"
#include "support/outside_tool.h"

namespace {

using mge::moviedisc::CError;
using mge::moviedisc::CFfmpegEncoder;
using mge::moviedisc::CWmfEncoder;

/// Answers the abort question with true from its `abortAt`-th question on
/// (counted from 1; 0: never).
class CCountingListener : public mge::IGraphWorkListener {
public:
    void onGraphWork(mge::IEncoder* encoder) override {
        ++works;
        lastEncoder = encoder;
    }
    // The counter goes up before the comparison, so abortAt = 1 already stops at the first
    // question. The second condition is needed for the default of 0, which every count would
    // otherwise reach at once.
    bool onGraphShouldAbortProcessing() override { return ++questions >= abortAt && abortAt > 0; }

    int works = 0;
    int questions = 0;
    int abortAt = 0;
    mge::IEncoder* lastEncoder = nullptr;
};

// Gives each test three separate pairs of source and sink, so it can tell which of several graphs
// ran, plus one node that fails. The scripts and captures belong to the fixture and the context
// only gets raw pointers to them. TearDown runs before the members are destroyed, so they outlive
// the context.
class EncoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test builds a graph on
        // a context that was not created.
        ASSERT_EQ(0, kvr_create(&m_context));
        for (int i = 0; i < 3; ++i) {
            m_scripts[i] = std::make_unique<nodetest::SScript>();
            m_captures[i] = std::make_unique<nodetest::SCapture>();
            // Three pictures of 4 by 2, with 0, 0.04 and 0.08 as the last argument.
            for (int frame = 0; frame < 3; ++frame)
                m_scripts[i]->add(nodetest::newPictureFrame(m_context, 4, 2, frame * 0.04));
            nodetest::registerScriptedSource(m_context, ("source" + std::to_string(i)).c_str(),
                                             m_scripts[i].get());
            nodetest::registerCapture(m_context, ("sink" + std::to_string(i)).c_str(),
                                      m_captures[i].get());
        }
        nodetest::registerFailingNode(m_context, "failing");
    }
    void TearDown() override { kvr_destroy(m_context); }

    /// source<i> -> sink<i>, or -> "failing"; the caller's reference.
    kvr_graph newGraph(int i, bool failing = false) {
        kvr_graph graph = kvr_newGraph(m_context, 0);
        const std::string source = "source" + std::to_string(i);
        const std::string sink = failing ? "failing" : "sink" + std::to_string(i);
        // EXPECT and not ASSERT, because the fatal form returns without a value and would not
        // compile in a function that returns a graph.
        EXPECT_TRUE(nodetest::connect(graph,
                                      nodetest::createAndFindPort(graph, source, source + ".out"),
                                      nodetest::createAndFindPort(graph, sink, sink + ".in")));
        return graph;
    }
    /// An FFmpeg encoder holding three graphs (the second failing on request).
    peru::P<CFfmpegEncoder> threeGraphs(bool secondFails = false) {
        peru::P<CFfmpegEncoder> encoder = peru::newObject<CFfmpegEncoder>();
        for (int i = 0; i < 3; ++i) {
            // Only the middle graph can fail, so a test sees one graph before the failure and one
            // after it.
            kvr_graph graph = newGraph(i, secondFails && i == 1);
            encoder->addGraph(graph);
            kvr_release(graph);  // the encoder holds its own reference
        }
        return encoder;
    }

    kvr_context m_context = nullptr;
    std::unique_ptr<nodetest::SScript> m_scripts[3];
    std::unique_ptr<nodetest::SCapture> m_captures[3];
};

TEST_F(EncoderTest, FfmpegEncoderRunsItsGraphsInOrderAndReleasesEach) {
    peru::P<CFfmpegEncoder> encoder = threeGraphs();
    CCountingListener listener;
    EXPECT_TRUE(encoder->run(&listener));
    // threeGraphs gave up its own references, so a destroyed node shows that the encoder has
    // dropped the last one.
    for (auto& capture : m_captures) {
        EXPECT_TRUE(capture->endOfStream);
        EXPECT_TRUE(capture->nodeDestroyed);
    }
    EXPECT_EQ(0u, encoder->getGraphCount());
    EXPECT_EQ(encoder.get(), listener.lastEncoder);
    // Work reports and abort questions come in equal numbers. More than three of them for three
    // graphs means the listener is called during a graph and not just once for each.
    EXPECT_EQ(listener.works, listener.questions);
    EXPECT_GT(listener.works, 3);
    EXPECT_TRUE(encoder->run(nullptr));  // used up
}

TEST_F(EncoderTest, FfmpegEncoderStoppedAtTheFirstQuestionDoesNoWork) {
    peru::P<CFfmpegEncoder> encoder = threeGraphs();
    CCountingListener listener;
    listener.abortAt = 1;
    EXPECT_FALSE(encoder->run(&listener));
    // The listener hears of work once before its answer takes effect, yet nothing has arrived at a
    // sink.
    EXPECT_EQ(1, listener.works);
    for (auto& capture : m_captures) {
        EXPECT_EQ(0, capture->count);
        // A stopped run releases its graphs too, including those it never came to.
        EXPECT_TRUE(capture->nodeDestroyed);
    }
    // The listener would still answer true, since its count has already reached abortAt. A run
    // that succeeds all the same has no graph left to ask about.
    EXPECT_TRUE(encoder->run(&listener));
}

TEST_F(EncoderTest, FinishedGraphCostsNoListenerCall) {
    kvr_graph graph = newGraph(0);
    // The graph is driven to its end before the encoder gets it, so the encoder finds no step left
    // to report.
    ASSERT_TRUE(kvrtest::runGraph(graph));
    peru::P<CFfmpegEncoder> encoder = peru::newObject<CFfmpegEncoder>();
    encoder->addGraph(graph);
    kvr_release(graph);
    CCountingListener listener;
    EXPECT_TRUE(encoder->run(&listener));
    EXPECT_EQ(0, listener.works);
}

TEST_F(EncoderTest, FailingStepInTheSecondOfThreeGraphsRaisesItsGraphError) {
    peru::P<CFfmpegEncoder> encoder = threeGraphs(true);
    try {
        // Without a listener nobody can be asked or told, and the failure still has to arrive as
        // an exception.
        encoder->run(nullptr);
        FAIL() << "no error";
    } catch (const mge::IError& error) {
        EXPECT_EQ(5, error.getErrorCode());
        EXPECT_STREQ("KVRGraphError", error.getErrorString());
        // The first cause in the failing node's words; the whole log stays attached.
        EXPECT_STREQ("Error during ffmpeg-encode: broken on purpose",
                     error.getAdditionalErrorString());
        const std::string log = error.getKvrLog();
        EXPECT_NE(std::string::npos, log.find("failing")) << log;
        EXPECT_NE(std::string::npos, log.find("broken on purpose")) << log;
        // xmllint exits with 0 only for well-formed XML. The redirection puts its messages into
        // the output, which is printed if the check fails.
        lumi_test::SToolResult lint =
            lumi_test::runTool("xmllint --noout @FILE@ 2>&1", error.getGraphXml());
        EXPECT_EQ(0, lint.exitCode) << lint.output;
        // source1 occurs only in the second graph, so the attached XML is that of the graph that
        // failed.
        EXPECT_NE(std::string::npos, std::string(error.getGraphXml()).find("source1"));
    }
    // The first graph had run to its end before the second was started, so the later failure does
    // not touch its result.
    EXPECT_TRUE(m_captures[0]->endOfStream);
    EXPECT_EQ(0, m_captures[2]->count);  // released unrun
    EXPECT_TRUE(m_captures[2]->nodeDestroyed);
    // The exception leaves no graph behind in the encoder, just as a finished run does.
    EXPECT_EQ(0u, encoder->getGraphCount());
}

TEST_F(EncoderTest, WmfEncoderRunsItsGraphWithoutAskingToStop) {
    // The reference from newGraph goes straight into the constructor and the test releases
    // nothing, unlike with addGraph above.
    peru::P<CWmfEncoder> encoder = peru::newObject<CWmfEncoder>(newGraph(0));
    CCountingListener listener;
    listener.abortAt = 1;  // would stop an FFmpeg run at once
    EXPECT_TRUE(encoder->run(&listener));
    EXPECT_EQ(0, listener.questions);
    EXPECT_GT(listener.works, 3);
    EXPECT_TRUE(m_captures[0]->endOfStream);
    EXPECT_FALSE(m_captures[0]->nodeDestroyed);  // it keeps its graph
    // The count is kept to show that a second run on the finished graph succeeds without another
    // call to the listener.
    const int works = listener.works;
    EXPECT_TRUE(encoder->run(&listener));
    EXPECT_EQ(works, listener.works);
}

TEST_F(EncoderTest, WmfEncoderRaisesItsGraphError) {
    peru::P<CWmfEncoder> encoder = peru::newObject<CWmfEncoder>(newGraph(0, true));
    try {
        encoder->run(nullptr);
        FAIL() << "no error";
    } catch (const mge::IError& error) {
        // The code is the same as for the FFmpeg encoder; the two are told apart by the words
        // before the cause, here "wmv-encode".
        EXPECT_EQ(5, error.getErrorCode());
        EXPECT_STREQ("Error during wmv-encode: broken on purpose",
                     error.getAdditionalErrorString());
        EXPECT_NE(std::string::npos, std::string(error.getKvrLog()).find("failing"));
    }
}

}  // namespace
