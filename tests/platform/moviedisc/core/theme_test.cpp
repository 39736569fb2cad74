// Theme items: their movies (clips made by ffmpeg, registered descriptions) play in turn,
// fitted on black, crossfading at the boundary; the theme file gives only a length, and a
// missing file or movie id costs one log line, not the movie.
#include <gtest/gtest.h>

#include "platform/kvr/support/test_sources.h"
#include "platform/moviedisc/support/engine_fixture.h"

using namespace quorvanetest;

namespace {

/// Occurrences of needle in text.
int countOf(const std::string& text, const std::string& needle) {
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}

class ThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = tempFolder();
        // 4:3 clips, so a 16:9 frame shows black bars beside them.
        for (const char* colour : {"red", "blue"})
            ASSERT_EQ(0, run(std::string("ffmpeg -y -loglevel error -f lavfi -i color=c=") +
                             colour + ":s=48x36:r=25:d=6 -c:v ffv1 -pix_fmt yuv444p " + m_dir +
                             "/" + colour + ".mkv"));
        FILE* f = std::fopen((m_dir + "/ten.theme").c_str(), "wb");
        ASSERT_NE(nullptr, f);
        std::fputs("<theme length=\"10\"><scene name=\"unused\"/></theme>", f);
        std::fclose(f);
    }
    /// A theme item over the red and blue clips and extra movies.
    std::string theme(double duration, const std::string& src, const std::string& extra = "") {
        return "<theme duration=\"" + std::to_string(duration) + "\" src=\"" + src +
               "\"><movie src=\"file://" + m_dir + "/red.mkv\"/><movie src=\"" + m_dir +
               "/blue.mkv\"/>" + extra + "</theme>";
    }
    /// Runs a description through a picture node with a theme base; the context's log.
    std::string logOfNodeRun(const std::string& infile, const std::string& themeBase) {
        kvr_context context = nullptr;
        EXPECT_EQ(0, kvr_create(&context));
        kvrtest::SinkRecord sink;
        kvrtest::registerSink(context, &sink);
        kvr_graph graph = kvr_newGraph(context, 0);
        quorvane_node_context nc{nullptr, graph, nullptr};
        quorvane_animation_node_params p{};
        p.width = 16, p.height = 9, p.infile = infile.c_str(), p.baseUri = "C:\\";
        p.frameRateNum = 5, p.frameRateDen = 1, p.pixelAspectNum = 1, p.pixelAspectDen = 1;
        p.themeBaseUri = themeBase.c_str();
        quorvane_node* node = MovieDisc_getAnimationKVRNode(&nc, &p);
        kvr_id port = node ? node->vtbl->getOutputPort(node) : 0;
        EXPECT_NE(0u, port) << lastErrorText();
        if (node)
            node->vtbl->release(node);
        kvr_id in = kvrtest::nodePort(graph, "testsink", "testsink.in");
        EXPECT_EQ(1, kvr_graphCreateConnection(graph, port, in));
        EXPECT_TRUE(kvrtest::runGraph(graph, 10000)) << kvrtest::logText(context);
        EXPECT_TRUE(sink.endOfStream);
        std::string log = kvrtest::logText(context);
        kvr_release(graph);
        kvr_destroy(context);
        return log;
    }
    std::string m_dir;
};

TEST_F(ThemeTest, TwoClipsPlayInTurnFittedOnBlackWithOrWithoutTheThemeFile) {
    for (const std::string& src : {m_dir + "/ten.theme", m_dir + "/missing.theme"}) {
        auto frames =
            renderAt(videoInfile(10, track(0, 10, 0, theme(10, src))), 64, 36, {2.0, 8.0, 5.0});
        ASSERT_EQ(3u, frames.size());
        const Rgb red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0};
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(red[size_t(c)], frames[0].at(32, 18)[size_t(c)], 3) << src;
            EXPECT_NEAR(blue[size_t(c)], frames[1].at(32, 18)[size_t(c)], 3) << src;
        }
        // 48 x 36 in 64 x 36: bars of 8 columns on either side.
        for (const Frame& f : frames) {
            EXPECT_EQ(black, f.at(3, 18)) << src;
            EXPECT_EQ(black, f.at(60, 18)) << src;
        }
        // The boundary lies in the middle of the crossfade.
        EXPECT_NEAR(128, frames[2].at(32, 18)[0], 4) << src;
        EXPECT_NEAR(128, frames[2].at(32, 18)[2], 4) << src;
    }
}

TEST_F(ThemeTest, ThemeFileLengthServesAnItemWithoutDuration) {
    // At 5.5 s of a 12 s track: the second movie's half of 10 s, the first's half of 12 s.
    auto inTen =
        renderAt(videoInfile(12, track(0, 12, 0, theme(0, m_dir + "/ten.theme"))), 64, 36, {5.5});
    auto inTrack =
        renderAt(videoInfile(12, track(0, 12, 0, theme(0, m_dir + "/none.theme"))), 64, 36, {5.5});
    ASSERT_EQ(1u, inTen.size());
    ASSERT_EQ(1u, inTrack.size());
    EXPECT_NEAR(255, inTen[0].at(32, 18)[2], 3);
    EXPECT_NEAR(255, inTrack[0].at(32, 18)[0], 3);
}

TEST_F(ThemeTest, MissingFileAndMovieIdEachCostOneLogLine) {
    // Movie ids through a context: one registered (green), one not.
    quorvane_context* context = MovieDisc_createContext(nullptr, 2);
    ASSERT_NE(nullptr, context);
    const std::string green = videoInfile(
        9, track(0, 9, 0, filter("filter_blank.filter", 9, param("string", "color", "#00FF00"))));
    ASSERT_EQ(1, context->vtbl->registerInfile(context, "movie1", green.c_str()));
    const std::string movies = "<movie infile-id=\"movie1\"/><movie infile-id=\"nowhere\"/>";
    const std::string infile = videoInfile(
        12, track(0, 12, 0, "<theme duration=\"12\" src=\"missing.theme\">" + movies + "</theme>"));
    auto frames = renderAt(infile, 32, 18, {3.0, 9.0}, 25, 1, context);
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ((Rgb{0, 255, 0}), frames[0].at(16, 9));
    EXPECT_EQ((Rgb{0, 0, 0}), frames[1].at(16, 9));
    context->vtbl->release(context);

    // Through a node, whose log is the graph's: each fault is named once in 60 frames.
    const std::string base = "file://" + m_dir + "/";
    std::string log = logOfNodeRun(infile, base);
    EXPECT_EQ(1, countOf(log, m_dir + "/missing.theme")) << log;
    EXPECT_EQ(1, countOf(log, "\"movie1\"")) << log;  // no context here
    EXPECT_EQ(1, countOf(log, "\"nowhere\"")) << log;
    // The file found under the theme base: nothing to log.
    log = logOfNodeRun(videoInfile(2, track(0, 2, 0, theme(2, "ten.theme"))), base);
    EXPECT_EQ(0, countOf(log, "theme")) << log;
}

}  // namespace
