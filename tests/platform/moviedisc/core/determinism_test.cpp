// Rendering is deterministic (same bytes twice and for any thread count) and the Ken Burns
// motion is smooth (a marker's centroid moves without jitter).
#include <cmath>

#include <gtest/gtest.h>

#include "platform/moviedisc/support/engine_fixture.h"

using namespace quorvanetest;

namespace {

class DeterminismTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = tempFolder(); }
    // The thread count is set by a free function, not on a context, so it would carry over into
    // later tests. TearDown also runs when an ASSERT leaves a test early.
    void TearDown() override { quorvane_setRenderThreads(0); }
    std::string m_dir;
};

TEST_F(DeterminismTest, TenSecondsHashTheSameTwiceAndForOneOrFourThreads) {
    std::string a = m_dir + "/a.ppm", b = m_dir + "/b.ppm";
    // Only the product needs the modulo: x * 2 reaches 238 and y * 3 reaches 237, both within a
    // byte.
    writePpm(a, 120, 80, [](int x, int y) { return Rgb{x * 2, y * 3, (x * y) % 256}; });
    writePpm(b, 80, 120, [](int x, int y) { return Rgb{255 - x, (x + y) % 256, y * 2}; });
    const double s[3] = {0.1, -0.05, 0.2}, e[3] = {-0.1, 0.1, 0.05};
    // The tracks overlap so that one hash covers panned pictures, a transition from 5 s to 6 s and
    // a fade in the last second.
    std::string movie = videoInfile(
        10, track(0, 6, 0, pictureFilter(a, 6, "#203040", 0.3, s, e, true)) +
                track(5, 5, 1, pictureFilter(b, 5, "#000000", 0, e, s)) +
                track(5, 1, 2,
                      filter("transitions/transition_clock.seq", 1,
                             param("float", "factor_clockwise", "1"))) +
                track(9, 1, 3,
                      filter("filter/filter_fade.filter", 1, param("string", "fadein", "false"))));
    quorvane_setRenderThreads(1);
    auto one = renderAll(movie, 96, 54);
    // Without this count, runs that all rendered nothing would hash alike and pass.
    ASSERT_EQ(250u, one.size());
    uint64_t first = hashFrames(one);
    EXPECT_EQ(first, hashFrames(renderAll(movie, 96, 54)));
    quorvane_setRenderThreads(4);
    EXPECT_EQ(first, hashFrames(renderAll(movie, 96, 54)));
}

TEST_F(DeterminismTest, PanJitterStaysBelowFiveHundredthsOfAPixel) {
    // A soft marker on a large picture; a slow pan and zoom over 4 s at 320x180.
    std::string pic = m_dir + "/marker.ppm";
    writePpm(pic, 1280, 720, [](int x, int y) {
        // Adding 0.5 measures from pixel centres. The bell shape falls from 255 to about 155 at
        // distance 12, so shifts of less than a pixel still change the brightness and move the
        // centroid.
        double d = std::hypot(x + 0.5 - 640, y + 0.5 - 360);
        int v = int(std::lround(255 * std::exp(-d * d / (2 * 12.0 * 12.0))));
        return Rgb{v, v, v};
    });
    const double s[3] = {0.05, -0.03, 0.02}, e[3] = {-0.08, 0.05, 0.2};
    auto frames = renderAll(
        videoInfile(4, track(0, 4, 0, pictureFilter(pic, 4, "#000000", 0, s, e))), 320, 180);
    ASSERT_EQ(100u, frames.size());
    std::vector<double> xs, ys;
    for (const Frame& f : frames) {
        double cx, cy;
        // cx and cy are uninitialised until centroid() succeeds, so a failure must stop the test
        // before they are stored.
        ASSERT_TRUE(centroid(f, 0, 0, f.width, f.height, cx, cy));
        xs.push_back(cx), ys.push_back(cy);
    }
    double sum = 0;
    // The second difference cancels steady motion: positions 10, 10.5, 11 give 0, while 10, 10.6,
    // 11 give 0.2. The end frames lack a neighbour, hence the division by size - 2.
    for (size_t i = 1; i + 1 < xs.size(); ++i)
        sum += std::hypot(xs[i + 1] - 2 * xs[i] + xs[i - 1], ys[i + 1] - 2 * ys[i] + ys[i - 1]);
    double jitter = sum / double(xs.size() - 2);
    EXPECT_LE(jitter, 0.05);
    RecordProperty("jitter", std::to_string(jitter));
}

TEST_F(DeterminismTest, HugeJpegIsRefusedBeforeDecoding) {
    // A real small JPEG whose frame header is made to claim 65500x65500.
    std::string small = m_dir + "/small.ppm", jpg = m_dir + "/huge.jpg";
    writePpm(small, 16, 16, [](int, int) { return Rgb{9, 9, 9}; });
    ASSERT_EQ(0, run("ffmpeg -y -loglevel error -i " + small + " " + jpg));
    FILE* f = std::fopen(jpg.c_str(), "r+b");
    ASSERT_NE(nullptr, f);
    std::vector<unsigned char> bytes(4096);
    size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    bool patched = false;
    for (size_t i = 0; i + 9 < n && !patched; ++i)
        if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC1)) {
            // After the two marker bytes come a two-byte length and one precision byte, so height
            // and width start at offset 5. The seek is also required by C between reading and
            // writing the same stream.
            std::fseek(f, long(i + 5), SEEK_SET);
            const unsigned char size[4] = {0xFF, 0xDC, 0xFF, 0xDC};  // height, width 65500
            std::fwrite(size, 1, 4, f);
            patched = true;
        }
    std::fclose(f);
    ASSERT_TRUE(patched);
    auto p = quorvane_animation_node_params{};
    std::string movie = videoInfile(1, track(0, 1, 0, pictureFilter(jpg, 1)));
    // p.infile borrows the text of movie, so that string must stay a named variable that outlives
    // the call.
    p.width = 32, p.height = 18, p.infile = movie.c_str(), p.frameRateNum = 25, p.frameRateDen = 1;
    quorvane_extractor* x = MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 1, 0, nullptr);
    ASSERT_NE(nullptr, x);
    x->vtbl->play(x);
    EXPECT_EQ(0, x->vtbl->advance(x));
    std::string error = lastErrorText();
    // Finding the claimed size in the message shows that the header was read and refused for its
    // dimensions, not for some other decoding failure.
    EXPECT_NE(std::string::npos, error.find("65500x65500")) << error;
    EXPECT_NE(std::string::npos, error.find(jpg)) << error;
    x->vtbl->release(x);
}

}  // namespace
