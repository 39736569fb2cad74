// Merged lines to frame bytes: the four-pixel road gives the bytes of the plain one for any
// width and any value (out of range, halves, NaN), and the plain one rounds half up into
// B,G,R,0.
#include "platform/moviedisc/core/merged_line.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(MergedLineTest, PlainRoadClampsRoundsAndTurnsToBgrx) {
    struct Case {
        float r, g, b, a;
        uint8_t want[4];
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.f, 127.49f, 127.5f, 255.f, {128, 127, 0, 0}},
        {-3.f, 255.4f, 300.f, -1.f, {255, 255, 0, 0}},
        {nan, 254.5f, -0.f, nan, {0, 255, 0, 0}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float p[4] = {cases[i].r, cases[i].g, cases[i].b, cases[i].a};
        uint8_t out[4] = {9, 9, 9, 9};
        writeMergedBgrxPlain(p, out, 1);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(cases[i].want[c], out[c]) << "case " << i << " byte " << c;
    }
}

TEST(MergedLineTest, FastRoadGivesThePlainBytesForAnyWidth) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-40.f, 300.f);
    for (int width = 0; width <= 37; ++width) {
        std::vector<float> line(size_t(width) * 4);
        for (size_t i = 0; i < line.size(); ++i)
            line[i] = i % 11 == 5 ? std::floor(value(random)) + 0.5f  // a half
                      : i % 13 == 7 ? std::numeric_limits<float>::quiet_NaN()
                                    : value(random);
        std::vector<uint8_t> fast(line.size() + 1, 77), plain(line.size() + 1, 77);
        writeMergedBgrx(line.data(), fast.data(), width);
        writeMergedBgrxPlain(line.data(), plain.data(), width);
        EXPECT_EQ(plain, fast) << "width " << width;  // the byte past the line untouched too
    }
}

}  // namespace
}  // namespace quorvane
