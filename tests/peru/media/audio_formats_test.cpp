// Tests of the sound layer's pure parts: format choice, gain, level, host API
// names and the errors' texts.
#include "peru/media/win32/audio_format_helper.h"

#include <gtest/gtest.h>

#include "peru/array.h"
#include "peru/media/win32/media_api.h"
#include "peru/media/win32/portaudio_exception.h"
#include "peru/media/win32/sample_gain.h"
#include "support/string_printer.h"

namespace peru::media::win32 {
namespace {

// Checks the sound layer's calculations on values built in memory. formatsOf turns rows of rate,
// bits and channels into the array that the format choice searches. The gain tests rewrite their
// sample buffers in place, so a later expectation can build on an earlier call, while the level
// test reads a buffer and gets null where no level can be given.
P<IArray> formatsOf(std::initializer_list<std::array<int32_t, 3>> list) {
    P<IArray> formats = CArray::create();
    for (const auto& f : list)
        formats->add(newObject<CAudioFormat>(f[0], f[1], f[2]).get());
    return formats;
}

TEST(CAudioFormatHelperTest, FindBestFormatIsAPreferenceOrder) {
    // Each row lists the candidates and then the choice expected for 44100 Hz, 2 bytes per sample
    // and 2 channels. The rate outranks the channel count: 44100 Hz mono beats 48000 Hz stereo. A
    // lone 8000 Hz format still wins, as a near match is not required.
    struct {
        std::initializer_list<std::array<int32_t, 3>> formats;
        std::array<int32_t, 3> expected;
    } cases[] = {
        {{{48000, 16, 2}, {44100, 16, 2}}, {44100, 16, 2}},
        {{{44100, 16, 1}, {48000, 16, 2}}, {44100, 16, 1}},
        {{{8000, 8, 1}}, {8000, 8, 1}},
        {{{44100, 16, 2}, {44100, 16, 2}}, {44100, 16, 2}},
    };
    for (const auto& c : cases) {
        P<IArray> formats = formatsOf(c.formats);
        P<CAudioFormat> best = CAudioFormatHelper::findBestFormat(formats, 44100, 2, 2);
        ASSERT_TRUE(best);
        EXPECT_EQ(best->getSampleRate(), c.expected[0]);
        EXPECT_EQ(best->getBitsPerSample(), c.expected[1]);
        EXPECT_EQ(best->getChannelCount(), c.expected[2]);
    }
    EXPECT_FALSE(CAudioFormatHelper::findBestFormat(CArray::create(), 44100, 2, 2));
    EXPECT_EQ(newObject<CAudioFormat>(48000, 24, 6)->getBytesPerSample(), 3);
}

TEST(SampleGainTest, GainSaturatesAndTruncatesInEachWidth) {
    int16_t shorts[] = {20000, -20000, -3, 7};
    // The size counts bytes, not samples. 20000 * 2 = 40000 is clamped to 32767 instead of
    // wrapping to a negative sample.
    applyGain(shorts, sizeof shorts, 2, 2.0);
    EXPECT_EQ(shorts[0], 32767);
    EXPECT_EQ(shorts[1], -32768);
    EXPECT_EQ(shorts[2], -6);
    // Works on the results of the first call: -6 becomes -3, and the last sample, doubled from 7
    // to 14, returns to 7.
    applyGain(shorts + 2, 4, 2, 0.5);
    EXPECT_EQ(shorts[2], -3);
    EXPECT_EQ(shorts[3], 7);
    int8_t bytes[] = {100, -100};
    applyGain(bytes, 2, 1, 2.0);
    EXPECT_EQ(bytes[0], 127);
    EXPECT_EQ(bytes[1], -128);
    int32_t words[] = {2000000000};
    applyGain(words, 4, 4, 1.5);
    EXPECT_EQ(words[0], 2147483647);
    // Three-byte samples are left as they are, whatever the gain.
    uint8_t packed[] = {1, 2, 3};
    applyGain(packed, 3, 3, 2.0);
    EXPECT_EQ(packed[2], 3);
}

TEST(SampleGainTest, LevelOfTheFirstFrame) {
    const int16_t stereo[] = {-32767, 16384, 0, 0};
    P<CVolumeInfo> level = levelOf(stereo, sizeof stereo, 2, 2);
    ASSERT_TRUE(level);
    EXPECT_DOUBLE_EQ(level->getLeft(), 1.0);
    EXPECT_DOUBLE_EQ(level->getRight(), 16384.0 / 32767.0);
    EXPECT_EQ(level->getChannels(), 2);
    // The magnitude is divided by the largest positive sample, so the lowest one gives 128 / 127,
    // slightly above 1.0. Callers can't take 1.0 as the upper limit.
    const int8_t mono[] = {-128};
    level = levelOf(mono, 1, 1, 1);
    ASSERT_TRUE(level);
    EXPECT_DOUBLE_EQ(level->getLeft(), 128.0 / 127.0);
    EXPECT_DOUBLE_EQ(level->getRight(), level->getLeft());
    EXPECT_FALSE(levelOf(stereo, sizeof stereo, 2, 3));
    EXPECT_FALSE(levelOf(stereo, 0, 2, 2));
    // A whole frame of three-byte samples gives a level of zero, not null.
    EXPECT_EQ(levelOf(stereo, 6, 3, 2)->getLeft(), 0.0);
}

TEST(MediaApiTest, NamesAndErrorTexts) {
    const char* names[] = {"MMSystem", "DirectShow", "WASAPI", "ALSA", "JACK", "OSS", "UNKNOWN"};
    for (int32_t id = 0; id < 7; ++id)
        EXPECT_EQ(getMediaApiName(id), String(names[id])) << id;
    EXPECT_EQ(getMediaApiName(-1), String("UNKNOWN"));
    CPortaudioException error(-9992);
    EXPECT_EQ(error.getText(), String("Insufficient memory"));
    EXPECT_EQ(error.getCode(), -9992);
    EXPECT_EQ(CPortaudioException(-10000).getText(), String("PortAudio not initialized"));
    // The clone must keep its dynamic type: a copy cut down to CException would make the reference
    // cast throw.
    P<CException> copy = error.clone();
    EXPECT_EQ(dynamic_cast<CPortaudioException&>(*copy).getCode(), -9992);
}

}  // namespace
}  // namespace peru::media::win32
