// Tests of the normaliser's fixed gain formula and its saturating scaling.
#include "moviedisc/kvrnormalize/pcm_gain.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace pcm_gain_test {
namespace {

using namespace moviedisc::kvrnormalize;

TEST(PcmGainTest, MultipliersFollowTheFixedFormula) {
    struct Case {
        double gain;
        int64_t pcm16;
        int64_t pcm8;
    };
    const Case cases[] = {
        {1.0, 32768, 127},
        {2.0, 98303, 382},
        {0.5, 0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 65536, 256},
        {1e300, 2147483647, 2147483647},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].pcm16, pcm16Multiplier(cases[i].gain)) << "case " << i;
        EXPECT_EQ(cases[i].pcm8, pcm8Multiplier(cases[i].gain)) << "case " << i;
    }
}

TEST(PcmGainTest, ScalesWholeSamplesAndSaturates) {
    const std::vector<int16_t> samples = {1000, -30000, 30000, 3};
    std::vector<uint8_t> in(samples.size() * 2 - 1);  // 7 bytes: three samples and one byte
    std::memcpy(in.data(), samples.data(), in.size());
    struct Case {
        int64_t multiplier;
        std::vector<int16_t> expected;  // the three whole samples
    };
    const Case cases[] = {
        {32768, {500, -15000, 15000}},    // gain 1.0 of the formula halves
        {65536, {1000, -30000, 30000}},   // unity
        {131072, {2000, -32768, 32767}},  // saturates instead of wrapping
        {-65536, {-1000, 30000, -30000}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out(in.size(), 0xAA);
        scalePcm16(in.data(), out.data(), in.size(), c.multiplier);
        std::vector<int16_t> got(3);
        std::memcpy(got.data(), out.data(), 6);
        EXPECT_EQ(c.expected, got) << c.multiplier;
        EXPECT_EQ(in.back(), out.back()) << "the odd byte stays";
    }
    // In place, as the 8-bit path: signed bytes, saturated.
    std::vector<uint8_t> bytes = {uint8_t(100), uint8_t(-100), uint8_t(10)};
    scalePcm8(bytes.data(), bytes.data(), bytes.size(), 512);
    EXPECT_EQ((std::vector<uint8_t>{127, uint8_t(-128), 20}), bytes);
}

}  // namespace
}  // namespace pcm_gain_test
