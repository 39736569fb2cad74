// Sound: tones made by sox, mixed by a sound node into a sink-less pull through the graph;
// levels, fades, silence and the saturating mix are measured on the samples; and the
// rounding of mixed levels to samples.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/moviedisc/core/audio_renderer.h"
#include "platform/moviedisc/support/engine_fixture.h"
#include "platform/moviedisc/support/sound_fixture.h"

using namespace quorvanetest;

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = tempFolder();
        m_tone = m_dir + "/tone.wav";
        ASSERT_EQ(0, run("sox -n -r 48000 -c 2 -b 16 " + m_tone + " synth 3 sine 440 vol 0.5"));
    }
    std::string m_dir, m_tone;
};

TEST_F(AudioTest, VolumeFactorHalfIsMinusSixDecibels) {
    auto full = nodeSamples(audioInfile(2, audioTrack(0, 2, m_tone)));
    auto half = nodeSamples(audioInfile(2, audioTrack(0, 2, m_tone, "volumefactor=\"0.5\"")));
    ASSERT_EQ(size_t(2 * 96000), full.size());
    ASSERT_EQ(full.size(), half.size());
    double db = 20 * std::log10(rms(half, 0, half.size()) / rms(full, 0, full.size()));
    EXPECT_NEAR(-6.02, db, 0.1);
}

TEST_F(AudioTest, FadesAreLinearRamps) {
    auto s =
        nodeSamples(audioInfile(2, audioTrack(0, 2, m_tone, "fade-in=\"1\" fade-out=\"0.5\"")));
    auto plain = nodeSamples(audioInfile(2, audioTrack(0, 2, m_tone)));
    ASSERT_EQ(plain.size(), s.size());
    // Level of 20 ms windows against the plain tone: fade-in 25/50/75 %, fade-out 50 % at 1.75 s.
    const double at[4] = {0.25, 0.5, 0.75, 1.75}, want[4] = {0.25, 0.5, 0.75, 0.5};
    for (int i = 0; i < 4; ++i) {
        size_t centre = size_t(at[i] * 48000) * 2, half = 480 * 2;
        double ratio =
            rms(s, centre - half, centre + half) / rms(plain, centre - half, centre + half);
        EXPECT_NEAR(want[i], ratio, 0.02) << "at " << at[i];
    }
}

TEST_F(AudioTest, SilenceIsZeros) {
    for (const std::string& tracks :
         {std::string(), audioTrack(0, 1, "silent"), audioTrack(0, 1, "SILENT")}) {
        auto s = nodeSamples(audioInfile(1, tracks));
        ASSERT_EQ(size_t(96000), s.size());
        for (int16_t v : s)
            ASSERT_EQ(0, v);
    }
}

TEST_F(AudioTest, MixSaturatesInsteadOfWrapping) {
    std::string loud = m_dir + "/loud.wav";
    ASSERT_EQ(0, run("sox -n -r 48000 -c 2 -b 16 " + loud + " synth 1 square 100 vol 0.9"));
    auto s = nodeSamples(audioInfile(1, audioTrack(0, 1, loud) + audioTrack(0, 1, loud)));
    ASSERT_EQ(size_t(96000), s.size());
    int top = 0, bottom = 0;
    for (int16_t v : s) {
        top += v == 32767;
        bottom += v == -32768;
    }
    // Two 90 % squares: every sample clips, none wraps to the other sign.
    EXPECT_GT(top, 40000);
    EXPECT_GT(bottom, 40000);
}

TEST(AudioSampleTest, LevelsRoundAsLroundAndSaturate) {
    std::vector<float> levels = {0.f,          -0.f,     1e-30f,   -1e-30f, 0.49999997f,
                                 -0.49999997f, 32767.4f, 32767.5f, 32768.f, -32768.4f,
                                 -32768.5f,    -32769.f, 1e9f,     -1e9f};
    // Every half between the extremes, and the floats on either side of it.
    for (int k = -32769; k <= 32768; ++k) {
        const float half = float(k) + 0.5f;
        levels.insert(levels.end(),
                      {std::nextafter(half, -INFINITY), half, std::nextafter(half, INFINITY)});
    }
    for (float level : levels) {
        const long want = std::clamp(std::lround(level), -32768L, 32767L);
        ASSERT_EQ(want, quorvane::sampleOf(level)) << level;
    }
    // Beyond what lround can give: saturated, and not a number as the lowest sample.
    EXPECT_EQ(32767, quorvane::sampleOf(INFINITY));
    EXPECT_EQ(-32768, quorvane::sampleOf(-INFINITY));
    EXPECT_EQ(32767, quorvane::sampleOf(1e30f));
    EXPECT_EQ(-32768, quorvane::sampleOf(NAN));
}

}  // namespace
