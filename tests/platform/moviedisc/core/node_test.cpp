// Engine nodes in a framework graph: a sink sees exact frame and sample counts and one end
// of stream; a description that does not parse gives port 0; a bad picture fails the step.
#include <gtest/gtest.h>

#include "platform/kvr/support/test_sources.h"
#include "platform/moviedisc/support/engine_fixture.h"

using namespace quorvanetest;

namespace {

class EngineNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, kvr_create(&m_context));
        kvrtest::registerSink(m_context, &m_sink);
        m_graph = kvr_newGraph(m_context, 0);
    }
    void TearDown() override {
        kvr_release(m_graph);
        kvr_destroy(m_context);
    }
    /// The node's output port (0 when refused); releases the node object.
    kvr_id animationPort(const std::string& infile, int w, int h, int num, int den) {
        quorvane_node_context nc{nullptr, m_graph, nullptr};
        quorvane_animation_node_params p{};
        p.width = w, p.height = h, p.infile = infile.c_str(), p.baseUri = "file:///C:/";
        p.frameRateNum = num, p.frameRateDen = den, p.pixelAspectNum = 1, p.pixelAspectDen = 1;
        quorvane_node* node = MovieDisc_getAnimationKVRNode(&nc, &p);
        EXPECT_NE(nullptr, node);
        kvr_id port = node ? node->vtbl->getOutputPort(node) : 0;
        if (node)
            node->vtbl->release(node);
        return port;
    }
    kvr_id audioPort(const std::string& infile, int rate) {
        quorvane_node_context nc{nullptr, m_graph, nullptr};
        quorvane_audio_node_params p{rate, 192000, infile.c_str(), "C:\\"};
        quorvane_node* node = MovieDisc_getAudioKVRNode(&nc, &p);
        EXPECT_NE(nullptr, node);
        kvr_id port = node ? node->vtbl->getOutputPort(node) : 0;
        if (node)
            node->vtbl->release(node);
        return port;
    }
    bool runInto(kvr_id port) {
        kvr_id sink = kvrtest::nodePort(m_graph, "testsink", "testsink.in");
        EXPECT_EQ(1, kvr_graphCreateConnection(m_graph, port, sink));
        return kvrtest::runGraph(m_graph, 10000);
    }

    kvr_context m_context = nullptr;
    kvr_graph m_graph = nullptr;
    kvrtest::SinkRecord m_sink;
};

TEST_F(EngineNodeTest, PictureNodeSendsEveryFrameThenOneEndOfStream) {
    // 2.5 s at 30000/1001: round(74.925) = 75 frames.
    kvr_id port = animationPort(videoInfile(2.5, track(0, 2.5, 0, blank(2.5, "#102030"))), 32, 18,
                                30000, 1001);
    ASSERT_NE(0u, port);
    ASSERT_TRUE(runInto(port)) << kvrtest::logText(m_context);
    ASSERT_EQ(75u, m_sink.times.size());
    EXPECT_TRUE(m_sink.endOfStream);
    EXPECT_DOUBLE_EQ(74 * 1001.0 / 30000, m_sink.times.back());
    EXPECT_EQ("rgb.interleaved", m_sink.formats[0]);
    EXPECT_EQ(32, m_sink.widths[0]);
    EXPECT_EQ(int64_t(75) * 32 * 18 * 4, m_sink.bytes);
}

TEST_F(EngineNodeTest, SoundNodeSendsEverySampleInTwentyFifthsOfASecond) {
    std::string infile = "<infile><audiotracklist duration=\"1.01\" id=\"a\"/></infile>";
    kvr_id port = audioPort(infile, 44100);
    ASSERT_NE(0u, port);
    ASSERT_TRUE(runInto(port)) << kvrtest::logText(m_context);
    // round(1.01 * 44100) = 44541 frames: 25 blocks of 1764 and one of 441.
    ASSERT_EQ(26u, m_sink.times.size());
    EXPECT_TRUE(m_sink.endOfStream);
    EXPECT_EQ(44541 * 4, m_sink.bytes);
    EXPECT_DOUBLE_EQ(25 * 1764 / 44100.0, m_sink.times.back());
}

TEST_F(EngineNodeTest, UnparsableDescriptionGivesPortZeroAndTheLastError) {
    for (const std::string& bad :
         {std::string("<infile><videotracklist"), std::string("<infile>\xC3</infile>"),
          std::string(
              "<infile><videotracklist><track><bogus/></track></videotracklist></infile>")}) {
        EXPECT_EQ(0u, animationPort(bad, 32, 18, 25, 1)) << bad;
        EXPECT_NE("", lastErrorText()) << bad;
    }
}

TEST_F(EngineNodeTest, UnreadablePictureFailsTheWorkStepNamingTheFile) {
    std::string dir = tempFolder();
    std::string pic = dir + "/broken.jpg";
    FILE* f = std::fopen(pic.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fputs("\xFF\xD8\xFF\xE0 not a jpeg", f);
    std::fclose(f);
    kvr_id port =
        animationPort(videoInfile(1, track(0, 1, 0, pictureFilter(pic, 1))), 32, 18, 25, 1);
    ASSERT_NE(0u, port);
    EXPECT_FALSE(runInto(port));
    EXPECT_NE(std::string::npos, kvrtest::logText(m_context).find(pic));
    EXPECT_NE(std::string::npos, lastErrorText().find(pic));
}

TEST_F(EngineNodeTest, UnknownFilterIsLoggedAndLeftOut) {
    kvr_id port =
        animationPort(videoInfile(0.2, track(0, 0.2, 0, blank(0.2, "#FF0000")) +
                                           track(0, 0.2, 1, filter("filter/mystery.filter", 0.2))),
                      16, 9, 25, 1);
    ASSERT_TRUE(runInto(port));
    EXPECT_EQ(5u, m_sink.times.size());
    EXPECT_NE(std::string::npos, kvrtest::logText(m_context).find("mystery.filter"));
}

}  // namespace
