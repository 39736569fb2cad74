// The same-size conversion of B,G,R,X pictures to yuv420p: against the exact BT.601 block
// means on every sample, and against swscale (what the converter node did before) by
// PSNR; and the converter node taking it only where it fits.
#include "platform/kvr/nodekit/bgrx_to_yuv420.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libswscale/swscale.h>
}

#include "tlm_kvr.h"

#include "platform/kvr/support/test_sources.h"

namespace bgrx_to_yuv420_test {
namespace {

using kvr::nodekit::bgrxToYuv420Fits;
using kvr::nodekit::convertBgrxToYuv420;
using kvr::nodekit::convertBgrxToYuv420On;
using kvr::nodekit::Yuv420Road;
using kvr::nodekit::yuv420RoadAvailable;
using kvr::nodekit::VideoPlanes;

// Noise and blocks of colour bring hard edges, while the gradient and the photo are smooth. The
// limits in kCases depend on this choice.
enum class Pattern { kRandom, kGradient, kPhoto, kColours };

/// A B,G,R,X picture with lines longer than its pixels (and the X bytes set).
struct Picture {
    // Each line has 12 bytes after its pixels: 33 pixels take 132 bytes, the stride is 144. A
    // converter that steps by width * 4 would read shifted lines. The stride is declared before
    // the bytes because their size is computed from it.
    Picture(int w, int h, Pattern pattern)
        : width(w), height(h), stride(w * 4 + 12), bytes(size_t(stride) * h) {
        // The seed depends on the size alone, so a picture has the same content on every run and
        // measured differences can be repeated.
        std::mt19937 random(uint32_t(w * 7919 + h));
        const uint8_t colours[][3] = {{0, 0, 0},     {255, 255, 255}, {0, 0, 255},   {0, 255, 0},
                                      {255, 0, 0},   {0, 255, 255},   {255, 255, 0}, {255, 0, 255},
                                      {16, 16, 16},  {235, 235, 235}, {128, 128, 128}};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t *p = &bytes[size_t(y) * stride + size_t(x) * 4];
                // The max keeps a picture of one column or one line from dividing by zero; its
                // fraction is then 0.
                const double fx = double(x) / std::max(1, w - 1), fy = double(y) / std::max(1, h - 1);
                switch (pattern) {
                case Pattern::kRandom:
                    for (int c = 0; c < 3; ++c)
                        p[c] = uint8_t(random());
                    break;
                case Pattern::kGradient:
                    // Blue rises to the right, green downwards, and red is strongest at the bottom
                    // left. There fx is 0 and fy is 1, which gives B 0, G 255, R 255.
                    p[0] = uint8_t(std::lround(255 * fx));
                    p[1] = uint8_t(std::lround(255 * fy));
                    p[2] = uint8_t(std::lround(255 * (1 - fx) * fy));
                    break;
                case Pattern::kPhoto:  // soft shapes with a little grain, as a photo has
                    // The waves stay within 128 +- 100 and the grain within -4 to 4, so the values
                    // lie between 24 and 232. Each channel gets its own frequencies, so the chroma
                    // varies too.
                    for (int c = 0; c < 3; ++c)
                        p[c] = uint8_t(std::clamp(
                            128 + 100 * std::sin(fx * (3 + c) + fy * (5 - c)) * std::cos(fy * 4) +
                                int(random() % 9) - 4,
                            0.0, 255.0));
                    break;
                case Pattern::kColours: {  // blocks of pure colours, 8x8 each
                    // The index moves by 1 per block to the right and by 3 per block down. At x
                    // 20, y 9 it is 2 + 3 = 5, the colour B 0, G 255, R 255. A picture within 8x8
                    // pixels lies in block 0 and is black throughout, hence the tight limits for
                    // the 2x2, 7x5 and 1x1 cases.
                    const uint8_t *c = colours[(x / 8 + y / 8 * 3) % 11];
                    p[0] = c[0], p[1] = c[1], p[2] = c[2];
                    break;
                }
                }
                // The fourth byte is noise in all patterns, so a conversion that lets it into its
                // sums misses the exact values.
                p[3] = uint8_t(random());
            }
    }
    // The planes point into this picture's bytes and own nothing; they are valid only while the
    // picture lives.
    VideoPlanes planes() {
        VideoPlanes v;
        v.format = AV_PIX_FMT_BGR0;
        v.width = width;
        v.height = height;
        v.data[0] = bytes.data();
        v.linesize[0] = stride;
        return v;
    }
    const uint8_t *pixel(int x, int y) const { return &bytes[size_t(y) * stride + size_t(x) * 4]; }
    int width, height, stride;
    std::vector<uint8_t> bytes;
};

struct Yuv {
    // Chroma sizes are rounded up: 33x17 has 17x9 chroma samples, the last ones covering less than
    // a full block. The members are initialised in the order of their declaration, so cw and ch
    // must stay ahead of the vectors that are sized from them, and u ahead of v, which copies it.
    Yuv(int w, int h)
        : width(w), height(h), cw((w + 1) / 2), ch((h + 1) / 2), y(size_t(w) * h), u(size_t(cw) * ch),
          v(u) {}
    VideoPlanes planes() {
        VideoPlanes p;
        p.format = AV_PIX_FMT_YUV420P;
        p.width = width;
        p.height = height;
        p.data[0] = y.data(), p.data[1] = u.data(), p.data[2] = v.data();
        // The lines are packed without padding, which lets compare() and exactly() use the plane's
        // width as its stride.
        p.linesize[0] = width, p.linesize[1] = cw, p.linesize[2] = cw;
        return p;
    }
    int width, height, cw, ch;
    std::vector<uint8_t> y, u, v;
};

/// BT.601 on limited range in doubles; chroma the mean of the block's pixels.
Yuv exactly(const Picture &in) {
    Yuv out(in.width, in.height);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            // The bytes are B, G, R, so p[2] is red. White gives 16 + 65.481 + 128.553 + 24.966 =
            // 235 and black gives 16, the ends of the limited range.
            const uint8_t *p = in.pixel(x, y);
            out.y[size_t(y) * in.width + x] =
                uint8_t(std::lround(16 + (65.481 * p[2] + 128.553 * p[1] + 24.966 * p[0]) / 255));
        }
    for (int y = 0; y < out.ch; ++y)
        for (int x = 0; x < out.cw; ++x) {
            double b = 0, g = 0, r = 0;
            int n = 0;
            // At an odd right or bottom edge the block is cut and only real pixels are counted. In
            // a 33x17 picture a block of the last column has n = 2 and the corner block n = 1. n
            // is never 0, since the rounding up gives each chroma sample at least one pixel.
            for (int dy = 0; dy < 2 && 2 * y + dy < in.height; ++dy)
                for (int dx = 0; dx < 2 && 2 * x + dx < in.width; ++dx, ++n) {
                    const uint8_t *p = in.pixel(2 * x + dx, 2 * y + dy);
                    b += p[0], g += p[1], r += p[2];
                }
            b /= n, g /= n, r /= n;
            const size_t i = size_t(y) * out.cw + x;
            // The three factors of each line add up to 0, so any grey gives 128. Pure blue gives U
            // = 128 + 112 = 240.
            out.u[i] = uint8_t(std::lround(128 + (-37.797 * r - 74.203 * g + 112 * b) / 255));
            out.v[i] = uint8_t(std::lround(128 + (112 * r - 93.786 * g - 18.214 * b) / 255));
        }
    return out;
}

/// The converter node's former road.
Yuv throughSwscale(Picture &in) {
    Yuv out(in.width, in.height);
    // Source and target have the same size, so the bicubic filter has only the chroma to scale.
    SwsContext *sws = sws_getContext(in.width, in.height, AV_PIX_FMT_BGR0, in.width, in.height,
                                     AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
    VideoPlanes s = in.planes(), d = out.planes();
    sws_scale(sws, s.data, s.linesize, 0, in.height, d.data, d.linesize);
    sws_freeContext(sws);
    return out;
}

struct Difference {
    int worst = 0;
    // Stays at 99 for planes without any difference, where the formula would divide by zero.
    double psnr = 99;
};

/// Over the first columns of every line of a plane.
Difference compare(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b, int width, int height,
                   int columns) {
    Difference d;
    double squares = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < columns; ++x) {
            // The width is the step from line to line, while columns only limits how much of each
            // line is compared; it must not exceed the width.
            const int e = std::abs(int(a[size_t(y) * width + x]) - int(b[size_t(y) * width + x]));
            d.worst = std::max(d.worst, e);
            squares += double(e) * e;
        }
    // The mean is taken over the compared samples only. If every sample is off by 1, the mean
    // square is 1 and the result 10 * log10(65025), about 48.1 dB.
    if (squares > 0)
        d.psnr = 10 * std::log10(255.0 * 255.0 / (squares / (double(columns) * height)));
    return d;
}

struct Case {
    const char *name;
    int width, height;
    Pattern pattern;
    /// Against swscale, whose chroma filter spans eight lines where the block spans two: the
    /// two agree on smooth pictures, less at hard edges (colour blocks, the first and last
    /// lines of a small picture) and least on noise.
    double chromaPsnr;
    // The largest difference allowed for a single sample, applied to the worse of U and V.
    int chromaWorst;
};

// The odd sizes bring cut blocks at the right and bottom edges, the tiny ones pictures that
// consist of little else.
const Case kCases[] = {
    {"random 1920x1080", 1920, 1080, Pattern::kRandom, 30, 36},
    {"random 33x17", 33, 17, Pattern::kRandom, 25, 48},
    {"gradient 1920x1080", 1920, 1080, Pattern::kGradient, 45, 2},
    {"gradient 720x576", 720, 576, Pattern::kGradient, 45, 2},
    {"gradient 35x9", 35, 9, Pattern::kGradient, 30, 12},
    {"photo 1920x1080", 1920, 1080, Pattern::kPhoto, 45, 4},
    {"photo 721x575", 721, 575, Pattern::kPhoto, 45, 4},
    {"colours 1920x1080", 1920, 1080, Pattern::kColours, 35, 9},
    {"colours 2x2", 2, 2, Pattern::kColours, 45, 1},
    {"colours 7x5", 7, 5, Pattern::kColours, 45, 1},
    {"colours 1x1", 1, 1, Pattern::kColours, 45, 1},
};

TEST(BgrxToYuv420Test, MatchesTheBlockMeansAndSwscale) {
    double lowest[3] = {99, 99, 99};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Picture in(c.width, c.height, c.pattern);
        Yuv fast(c.width, c.height);
        VideoPlanes s = in.planes(), d = fast.planes();
        // In two ranges, as the slices of the node's threads convert it.
        const int split = c.height / 4 * 2;
        // The split is always even, so no chroma line is shared by the two calls: 575 lines split
        // at 286, 17 at 8. For heights below 4 it is 0, and the first call gets an empty range
        // that must write nothing.
        convertBgrxToYuv420(s, d, 0, split);
        convertBgrxToYuv420(s, d, split, c.height);

        const Yuv exact = exactly(in);
        // A difference of 1 leaves room for rounding in the converter; the reference is computed
        // in doubles and rounded once.
        EXPECT_LE(compare(fast.y, exact.y, c.width, c.height, c.width).worst, 1) << "luma";
        EXPECT_LE(compare(fast.u, exact.u, fast.cw, fast.ch, fast.cw).worst, 1) << "U";
        EXPECT_LE(compare(fast.v, exact.v, fast.cw, fast.ch, fast.cw).worst, 1) << "V";

        // swscale reads past the right edge for the last chroma column of an odd width:
        // that column is left out.
        const Yuv sws = throughSwscale(in);
        // For width 33 this compares 16 of 17 chroma columns. A picture one pixel wide keeps its
        // only column, as there would be nothing left to compare.
        const int columns = c.width % 2 && fast.cw > 1 ? fast.cw - 1 : fast.cw;
        const Difference y = compare(fast.y, sws.y, c.width, c.height, c.width);
        const Difference u = compare(fast.u, sws.u, fast.cw, fast.ch, columns);
        const Difference v = compare(fast.v, sws.v, fast.cw, fast.ch, columns);
        EXPECT_LE(y.worst, 1);
        // With no sample off by more than 1 the PSNR cannot fall below about 48.1 dB, so this
        // floor holds whenever the check above does.
        EXPECT_GE(y.psnr, 45);
        EXPECT_LE(std::max(u.worst, v.worst), c.chromaWorst);
        EXPECT_GE(std::min(u.psnr, v.psnr), c.chromaPsnr);
        std::printf("%-20s Y %d/%.1f dB  U %d/%.1f dB  V %d/%.1f dB\n", c.name, y.worst, y.psnr, u.worst,
                    u.psnr, v.worst, v.psnr);
        // Only cases held to at least 45 dB enter the summary; noise and large hard-edged pictures
        // would hide the figure for smooth ones.
        if (c.chromaPsnr >= 45) {
            lowest[0] = std::min(lowest[0], y.psnr);
            lowest[1] = std::min(lowest[1], u.psnr);
            lowest[2] = std::min(lowest[2], v.psnr);
        }
    }
    std::printf("lowest against swscale on smooth pictures: Y %.1f dB, U %.1f dB, V %.1f dB\n", lowest[0], lowest[1],
                lowest[2]);
}

TEST(BgrxToYuv420Test, EveryInstructionSetGivesTheSameBytes) {
    // The wide road's steps and its hand-over to the narrow one at every remainder of 32
    // columns, on each pattern; the test above judges what the taken road gives.
    if (!yuv420RoadAvailable(Yuv420Road::kAvx2))
        GTEST_SKIP() << "this processor has no AVX2";
    for (const Pattern pattern : {Pattern::kRandom, Pattern::kGradient, Pattern::kPhoto, Pattern::kColours})
        for (const int width : {1, 2, 31, 32, 33, 47, 63, 64, 65, 95, 719, 720, 1920})
            for (const int height : {1, 2, 7}) {
                SCOPED_TRACE(std::to_string(int(pattern)) + ": " + std::to_string(width) + "x" +
                             std::to_string(height));
                Picture in(width, height, pattern);
                Yuv narrow(width, height), wide(width, height);
                const VideoPlanes s = in.planes();
                convertBgrxToYuv420On(Yuv420Road::kSse2, s, narrow.planes(), 0, height);
                convertBgrxToYuv420On(Yuv420Road::kAvx2, s, wide.planes(), 0, height);
                // Here no tolerance is given, because the result must not depend on the processor.
                // The first mismatch ends the test, so a fault does not repeat for each size.
                ASSERT_EQ(narrow.y, wide.y);
                ASSERT_EQ(narrow.u, wide.u);
                ASSERT_EQ(narrow.v, wide.v);
            }
}

// BGR0 and BGRA have the same byte order and differ only in the fourth byte, which the conversion
// ignores. RGB0 has red first, and YUV422P has a chroma line for every picture line.
TEST(BgrxToYuv420Test, TakesOnlyTheEnginesPicturesToYuv420) {
    EXPECT_TRUE(bgrxToYuv420Fits(AV_PIX_FMT_BGR0, AV_PIX_FMT_YUV420P));
    EXPECT_TRUE(bgrxToYuv420Fits(AV_PIX_FMT_BGRA, AV_PIX_FMT_YUV420P));
    EXPECT_FALSE(bgrxToYuv420Fits(AV_PIX_FMT_RGB0, AV_PIX_FMT_YUV420P));
    EXPECT_FALSE(bgrxToYuv420Fits(AV_PIX_FMT_BGR0, AV_PIX_FMT_YUV422P));
    EXPECT_FALSE(bgrxToYuv420Fits(AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV420P));
}

/// The converter node on the test source's bottom-up bars, tall enough for its threads,
/// into the format the sink asks for.
class ConverterNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, kvr_create(&m_context));
        // The module brings the ffmpeg05 nodes, so it has to be loaded before run() asks for the
        // converter by name.
        ASSERT_EQ(0, kvr_loadPluginModule(m_context, "tlm_ffmpeg05.dll")) << kvrtest::logText(m_context);
        m_source.width = m_sink.width = 160;
        m_source.height = m_sink.height = 270;
        m_source.frames = 2;
        m_source.still = true;
        // The source and sink get pointers to these members, not finished settings: run() fills in
        // the sink's format only afterwards. The members must therefore outlive the graph.
        kvrtest::registerSources(m_context, &m_source);
        kvrtest::registerSink(m_context, &m_sink, "dump");
    }
    void TearDown() override { kvr_destroy(m_context); }

    void run(const char *format) {
        m_sink.format = format;
        kvr_graph g = kvr_newGraph(m_context, 0);
        kvr_id converter = 0;
        kvr_id in = kvrtest::nodePort(g, "ffmpeg05.imageconverter", "ffmpeg05.imageconvert.in", &converter);
        // The output has to be found on the node just made, which is why its id was kept; asking
        // nodePort() by name is how the other nodes get created.
        const kvr_id out = kvr_graphFindNodePort(g, converter, "ffmpeg05.imageconvert.out");
        // A failed ASSERT leaves only this helper, not the test. The callers' check for two
        // recorded pictures then stops them.
        ASSERT_EQ(1, kvr_graphCreateConnection(g, out, kvrtest::nodePort(g, "dump", "dump.in")));
        ASSERT_EQ(1, kvr_graphCreateConnection(g, kvrtest::nodePort(g, "testvideo", "testvideo.out"), in));
        EXPECT_TRUE(kvrtest::runGraph(g)) << kvrtest::logText(m_context);
        kvr_release(g);
    }

    /// The source's still picture, top line first.
    Picture bars() const {
        // The pattern is only a filling: the loop below overwrites the three colour bytes of each
        // pixel.
        Picture p(m_source.width, m_source.height, Pattern::kGradient);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                uint8_t *px = &p.bytes[size_t(y) * p.stride + size_t(x) * 4];
                // This has to follow the test source's own formula. At x 20, y 135 the bar is 2,
                // which gives B 40, G 135 * 255 / 270 = 127, R 255.
                const int bar = (x / 8) % 4;
                px[0] = bar == 0 ? 255 : 40;
                px[1] = bar == 1 ? 255 : uint8_t(y * 255 / p.height);
                px[2] = bar == 2 ? 255 : 60;
            }
        return p;
    }

    kvr_context m_context = nullptr;
    kvrtest::SourceSettings m_source;
    kvrtest::SinkRecord m_sink;
};

TEST_F(ConverterNodeTest, ConvertsTheSameSizeToYuv420AsTheFastRoad) {
    run("yuv420p");
    ASSERT_EQ(2u, m_sink.formats.size());
    Picture in = bars();
    Yuv fast(in.width, in.height);
    VideoPlanes s = in.planes(), d = fast.planes();
    // The expected picture is converted in one range, so the comparison also covers whatever
    // slices the node makes of its 270 lines.
    convertBgrxToYuv420(s, d, 0, in.height);
    // Equality is asked for, not the difference of 1 that swscale is allowed above. It covers the
    // size and all 160 * 270 = 43200 luma samples.
    EXPECT_TRUE(fast.y == m_sink.lastLuma);
}

TEST_F(ConverterNodeTest, LeavesOtherFormatsToSwscale) {
    // This is one of the targets that bgrxToYuv420Fits refuses, so the node has to produce it
    // without the fast conversion.
    run("yuv422p");
    ASSERT_EQ(2u, m_sink.formats.size());
    EXPECT_EQ("yuv422p", m_sink.formats.back());
    EXPECT_EQ(270, m_sink.heights.back());
}

}  // namespace
}  // namespace bgrx_to_yuv420_test
