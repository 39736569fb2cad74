// Converter, resizer and frame-rate converter with nothing to do: they hand the source's
// pictures on as they are, and hold no more of them than the direct path does (plus the
// one the frame-rate converter keeps until it sees the next). With work to do, their
// picture is FFmpeg's.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tlm_kvr.h"

#include "platform/kvr/support/test_sources.h"

namespace identity_stages_test {
namespace {

using kvrtest::logText;

class IdentityStagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, kvr_create(&m_context));
        ASSERT_EQ(0, kvr_loadPluginModule(m_context, "tlm_ffmpeg05.dll")) << logText(m_context);
        m_source.yuv = true;
        m_source.width = 64;
        m_source.height = 48;
        m_source.frames = 25;
        m_sink.format = "yuv420p";
        m_sink.width = 64;
        m_sink.height = 48;
        m_sink.fpsNum = 25;
        kvrtest::registerSources(m_context, &m_source);
        kvrtest::registerSink(m_context, &m_sink, "dump");
    }
    void TearDown() override { kvr_destroy(m_context); }

    /// Runs the source into the sink, through the three stages when chain is set.
    void run(bool chain) {
        kvr_graph g = kvr_newGraph(m_context, 0);
        kvr_id input = kvrtest::nodePort(g, "dump", "dump.in");
        if (chain) {
            const char *stages[][3] = {{"framerateconvert", "framerateconvert.out", "framerateconvert.in"},
                                       {"ffmpeg05.imageresizer", "ffmpeg05.imageresize.out", "ffmpeg05.imageresize.in"},
                                       {"ffmpeg05.imageconverter", "ffmpeg05.imageconvert.out", "ffmpeg05.imageconvert.in"}};
            for (auto &stage : stages) {
                kvr_id node = 0;
                kvrtest::nodePort(g, stage[0], stage[2], &node);
                ASSERT_EQ(1, kvr_graphCreateConnection(g, kvr_graphFindNodePort(g, node, stage[1]), input));
                input = kvr_graphFindNodePort(g, node, stage[2]);
            }
        }
        ASSERT_EQ(1, kvr_graphCreateConnection(g, kvrtest::nodePort(g, "testvideo", "testvideo.out"), input));
        EXPECT_TRUE(kvrtest::runGraph(g)) << logText(m_context);
        kvr_release(g);
    }

    kvr_context m_context = nullptr;
    kvrtest::SourceSettings m_source;
    kvrtest::SinkRecord m_sink;
};

TEST_F(IdentityStagesTest, HandTheSourcePicturesOnWithoutHoldingMore) {
    run(false);
    int direct = m_source.maxAlive;
    m_source.blocks.clear();
    m_source.maxAlive = 0;
    m_sink.times.clear();
    m_sink.blocks.clear();
    run(true);
    ASSERT_EQ(25u, m_sink.blocks.size());
    EXPECT_EQ(m_source.blocks, m_sink.blocks) << "every picture passes as the same block";
    for (size_t i = 0; i < m_sink.times.size(); ++i)
        EXPECT_NEAR(i * 0.04, m_sink.times[i], 1e-9) << i;
    EXPECT_LE(m_source.maxAlive, direct + 1);
    EXPECT_EQ(0, m_source.alive);
}

/// The same stages with work to do: the source's bottom-up bars letterboxed and converted,
/// against FFmpeg's command line doing the same from the source's bytes.
TEST_F(IdentityStagesTest, LetterboxedConversionMatchesFfmpeg) {
    m_source.yuv = false;
    m_source.height = 32;
    m_source.frames = 1;
    m_source.still = true;
    run(true);
    ASSERT_EQ(size_t(64 * 48), m_sink.lastLuma.size());

    // The source's picture, top line first, as raw BGR0.
    const std::string folder = kvrtest::tempFolder();
    {
        std::ofstream raw(folder + "/in.bgr0", std::ios::binary);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                const int bar = (x / 8) % 4;
                const char pixel[4] = {char(bar == 0 ? 255 : 40), char(bar == 1 ? 255 : y * 255 / 32),
                                       char(bar == 2 ? 255 : 60), 0};
                raw.write(pixel, 4);
            }
    }
    ASSERT_EQ(0, kvrtest::run("ffmpeg -nostdin -v error -f rawvideo -pix_fmt bgr0 -s 64x32 -i '" + folder +
                              "/in.bgr0' -vf 'scale=64:32:flags=bicubic,format=yuv420p,pad=64:48:0:8:black' "
                              "-f rawvideo -y '" + folder + "/out.yuv'"));
    std::ifstream out(folder + "/out.yuv", std::ios::binary);
    std::vector<char> expected(64 * 48);
    ASSERT_TRUE(out.read(expected.data(), std::streamsize(expected.size())));
    int worst = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        worst = std::max(worst, std::abs(int(uint8_t(expected[i])) - int(m_sink.lastLuma[i])));
    EXPECT_LE(worst, 2) << "rows 0-7 and 40-47 black, the bars between";
}

}  // namespace
}  // namespace identity_stages_test
