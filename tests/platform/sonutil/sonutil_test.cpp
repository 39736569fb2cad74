// Tests of the audio tools stand-in through its C header only: the gain value
// as the normaliser's fixed formula reads it, and the loudness analysator.
#include "sonutil.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

/// The normaliser's 16-bit multiplier of a gain value.
int64_t multiplierOf(double gainValue) { return int64_t(gainValue / 32767.0 * 65535.0 - 32767.0); }

/// Interleaved stereo 16-bit samples of a 1 kHz sine of `amplitude` (of full
/// scale), both channels alike.
std::vector<int16_t> stereoSine(double amplitude, int sampleRate, double seconds) {
    // A part of a frame is cut off; 5 seconds at 44100 Hz give 220500 frames and 441000 samples.
    const size_t frames = size_t(sampleRate * seconds);
    std::vector<int16_t> samples(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        // An amplitude of at most 1 keeps the value within 32767, so the cast to 16 bits cannot
        // overflow.
        const double value =
            amplitude * 32767.0 * std::sin(2 * M_PI * 1000.0 * double(i) / sampleRate);
        samples[2 * i] = samples[2 * i + 1] = int16_t(std::lround(value));
    }
    return samples;
}

class AnalysatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a new analysator that is not yet initialised, so tests can also check the
        // state before initialize.
        m_analysator = createNormalizeAnalysator();
        ASSERT_NE(nullptr, m_analysator);
        EXPECT_EQ(nullptr, m_analysator->functions->unused);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, when the pointer may still
        // be null.
        if (m_analysator)
            m_analysator->functions->destroy(m_analysator);
    }
    // The second number is bytes per sample, and the defaults match what stereoSine produces.
    int initialize(int32_t channels = 2, int32_t bytes = 2, int32_t rate = 44100) {
        return m_analysator->functions->initialize(m_analysator, channels, bytes, rate);
    }
    // The length is in bytes, not in samples or frames.
    int analyze(const void* data, int32_t bytes) {
        return m_analysator->functions->analyze(m_analysator, data, bytes);
    }
    double level() { return m_analysator->functions->getLevel(m_analysator); }

    sonutil_analysator* m_analysator = nullptr;
};

TEST(ConvertDeltaDBValueTest, GivesTheMultiplierOfTheLinearGain) {
    struct Case {
        double delta;
        int64_t multiplier;
    };
    // The expected multiplier is 65536 times the linear gain, rounded: -20 dB is 0.1, so 6553.6
    // becomes 6554. As multiplierOf cuts off decimals, the converted value must not fall even
    // slightly below the whole number. Values that are not finite count as no change.
    const Case cases[] = {
        {0.0, 65536},                                        // unity: samples unchanged
        {20.0 * std::log10(2.0), 131072},                    // twice
        {-20.0 * std::log10(2.0), 32768},                    // half
        {12.0, std::lround(std::pow(10.0, 0.6) * 65536.0)},  // -30 LUFS to -18 LUFS
        {40.0, 655360},                                      // clamped to +20 dB
        {-40.0, 6554},                                       // clamped to -20 dB
        {std::numeric_limits<double>::quiet_NaN(), 65536},
        {std::numeric_limits<double>::infinity(), 65536},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].multiplier, multiplierOf(convertDeltaDBValue(cases[i].delta)))
            << "case " << i;
}

TEST_F(AnalysatorTest, MeasuresIntegratedLoudnessAsLevel) {
    ASSERT_EQ(SONUTIL_OK, initialize());
    // A stereo 1 kHz sine at 0.0316 of full scale reads -30 LUFS, level 77.
    std::vector<int16_t> samples = stereoSine(std::pow(10.0, -30.0 / 20.0), 44100, 5.0);
    // Two bytes per sample make 882000 bytes for these five seconds.
    ASSERT_EQ(SONUTIL_OK, analyze(samples.data(), int32_t(samples.size() * 2)));
    EXPECT_NEAR(77.0, level(), 0.2);
}

TEST_F(AnalysatorTest, BlocksCutInsideAFrameMeasureAsOneBlock) {
    ASSERT_EQ(SONUTIL_OK, initialize());
    std::vector<int16_t> samples = stereoSine(0.1, 44100, 3.0);
    const auto* bytes = reinterpret_cast<const uint8_t*>(samples.data());
    const int32_t total = int32_t(samples.size() * 2);
    for (int32_t at = 0; at < total;) {
        // 4093 is 1023 frames of 4 bytes plus one byte, so the first cut falls inside a sample.
        // The 529200 bytes go in as 129 such pieces and a last one of 1203.
        const int32_t piece = std::min(total - at, 4093);  // not a whole frame
        ASSERT_EQ(SONUTIL_OK, analyze(bytes + at, piece));
        at += piece;
    }
    const double pieces = level();

    // A second analysator measures the same data in one call, so nothing from the pieces can reach
    // its result.
    sonutil_analysator* whole = createNormalizeAnalysator();
    whole->functions->initialize(whole, 2, 2, 44100);
    whole->functions->analyze(whole, samples.data(), total);
    // The comparison allows only rounding in the last digits, so bytes left over from one call
    // must be joined with the next and not dropped.
    EXPECT_DOUBLE_EQ(whole->functions->getLevel(whole), pieces);
    // TearDown destroys only the fixture's own analysator.
    whole->functions->destroy(whole);
}

TEST_F(AnalysatorTest, NothingMeasurableReadsTheReferenceLevel) {
    EXPECT_EQ(SONUTIL_REFERENCE_LEVEL, level());  // not initialised
    ASSERT_EQ(SONUTIL_OK, initialize());
    EXPECT_EQ(SONUTIL_REFERENCE_LEVEL, level());  // nothing fed
    // Two seconds of stereo, 176400 zero samples.
    std::vector<int16_t> silence(44100 * 2 * 2, 0);
    ASSERT_EQ(SONUTIL_OK, analyze(silence.data(), int32_t(silence.size() * 2)));
    EXPECT_EQ(SONUTIL_REFERENCE_LEVEL, level());
    // Silence reads as the reference level, so the difference is 0 dB and the multiplier is 65536:
    // a silent track is left as it is.
    EXPECT_EQ(65536, multiplierOf(convertDeltaDBValue(SONUTIL_REFERENCE_LEVEL - level())));
}

TEST_F(AnalysatorTest, RefusesWhatItCannotMeasure) {
    const int16_t sample[2] = {1, 1};
    // The arguments are valid here, so the code can only come from the missing initialize; this
    // must stay ahead of the successful call below.
    EXPECT_EQ(SONUTIL_E_NOT_INITIALIZED, analyze(sample, 4));
    EXPECT_EQ(SONUTIL_E_INVALID_ARG, initialize(0, 2, 44100));
    EXPECT_EQ(SONUTIL_E_INVALID_ARG, initialize(2, 3, 44100));
    EXPECT_EQ(SONUTIL_E_INVALID_ARG, initialize(2, 2, 0));
    // From here on the state is valid, and the refusals below come from the arguments alone.
    ASSERT_EQ(SONUTIL_OK, initialize());
    EXPECT_EQ(SONUTIL_E_INVALID_ARG, analyze(nullptr, 4));
    EXPECT_EQ(SONUTIL_E_INVALID_ARG, analyze(sample, -1));
    EXPECT_STREQ("invalid argument", sonutil_strerror(SONUTIL_E_INVALID_ARG));
}

}  // namespace
