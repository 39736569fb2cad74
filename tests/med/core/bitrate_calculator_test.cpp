// The bitrate calculator over small catalogues: the sizes of the 60-second
// example, the step-down search, size limits and the "no estimate" cases.
#include "med/core/bitrate_calculator.h"

#include <string>

#include <gtest/gtest.h>

#include "med/profile/media_formats_reader.h"

namespace med {
namespace {

/// The first profile's first video aspect (16:9) and first audio entry of a
/// catalogue made of `videoLevels` and `audioLevels` (XML elements).
struct SProfileLists {
    peru::P<profile::IVideoAspect> aspect;
    peru::P<profile::IAudio> audio;
};

// Builds a one-profile catalogue as XML and reads it back through the real reader, so the tests
// use levels as the program would see them. `aspectParams` become children of the aspect and apply
// to its levels in common, while a param inside a quality element belongs to that level alone.
// Levels are listed best first, the order in which the calculator steps down.
SProfileLists makeLists(const std::string& aspectParams, const std::string& videoLevels,
                        const std::string& audioLevels) {
    std::string text = "<mediaformats><format><profile><video><aspect type=\"16:9\">" +
                       aspectParams + videoLevels + "</aspect></video><audio>" + audioLevels +
                       "</audio></profile></format></mediaformats>";
    std::string reason;
    peru::P<profile::IMediaFormats> catalogue = profile::readMediaFormats(text, reason);
    EXPECT_TRUE(catalogue) << reason;
    peru::P<profile::IProfile> first = catalogue->getFormat(0)->getProfile(0);
    return {first->getVideo(0)->getAspect16to9(), first->getAudio(0)};
}

// The best level has only an upper bound of bits per pixel and the last only a lower one, so the
// largest size comes from the first level and the smallest from the last.
const char* const kTwoVideoLevels =
    "<quality width=\"720\" height=\"576\" quality=\"1.0\">"
    "<param name=\"maxbpp\" value=\"0.4\"/></quality>"
    "<quality width=\"352\" height=\"288\" quality=\"0.6\">"
    "<param name=\"minbpp\" value=\"0.1\"/></quality>";

TEST(CBitrateCalculatorTest, SizesOfTheSixtySecondExample) {
    SProfileLists lists =
        makeLists("", kTwoVideoLevels, "<quality bitrate=\"192\" quality=\"1\"/>");
    auto calculator = peru::newObject<CBitrateCalculator>(lists.aspect.get(), lists.audio.get(),
                                                          60.0, 1, 25);
    // 60 seconds at 25 frames per second.
    EXPECT_EQ(calculator->getFrameCountForTesting(), 1500);
    // 352 x 288 x 1500 frames x 0.1 bit is 15206400 bits, or 1900800 bytes; divided by 1048576
    // that is 1.8127 MB.
    EXPECT_NEAR(calculator->getMinSize(), 1.8127, 1e-4);
    // Audio kilobits count 1024 bits: 192 x 1024 x 60 / 8 is 1474560 bytes, or 1.40625 MB.
    EXPECT_DOUBLE_EQ(calculator->getMinAudioSize(), 1.40625);
    // 720 x 576 x 1500 frames x 0.4 bit is 31104000 bytes, or 29.663 MB.
    EXPECT_NEAR(calculator->getMaxSize(), 29.663, 1e-3);
    EXPECT_DOUBLE_EQ(calculator->getOverhead(), 0);
    EXPECT_NEAR(calculator->getMinTotalSize(), 1.8127 + 1.40625, 1e-4);
}

TEST(CBitrateCalculatorTest, StepsDownTheLevelThatLosesLess) {
    SProfileLists lists = makeLists("<param name=\"minbppcalculation\" value=\"0.2\"/>",
                                    kTwoVideoLevels,
                                    "<quality bitrate=\"192\" quality=\"1.0\"/>"
                                    "<quality bitrate=\"128\" quality=\"0.8\"/>");
    auto calculator = peru::newObject<CBitrateCalculator>(lists.aspect.get(), lists.audio.get(),
                                                          60.0, 1, 25);
    // Audio takes 1.40625 of the 10 MB; the other 8.59375 MB spread over 622080000 pixels give
    // 0.1159 bit each, below the minimum of 0.2, so the search has to step down.
    EXPECT_NEAR(calculator->getBitsPerPixel(10, lists.aspect->getQuality(0).get(),
                                            lists.audio->getQuality(0).get()),
                0.1159, 1e-4);
    // Audio would lose 0.2 and video 0.4, so audio goes to 128 first. That gives only 0.122 bit
    // per pixel, and with the audio list at its end the video drops to 352 x 288, where 0.5 bit
    // meets the minimum.
    peru::P<CBitrateCalculatorResult> result =
        calculator->calculate(10, lists.aspect.get(), lists.audio.get());
    ASSERT_TRUE(result);
    // The lower of the two level qualities, 0.6 for video and 0.8 for audio, not their product.
    EXPECT_DOUBLE_EQ(result->getQualityFactor(), 0.6);
    // 128 kbit audio takes 0.9375 MB, leaving 9.0625 MB or 76021760 bits; over 60 seconds and 1024
    // bits per kilobit that is 1237.3, given as a whole number.
    EXPECT_EQ(result->getVideoBitrate(), 1237);
    EXPECT_EQ(result->getAudioBitrate(), 128);
    EXPECT_EQ(result->getVideoQuality()->getWidth(), 352);
    EXPECT_EQ(result->getAudioQuality()->getBitrate(), 128);
}

TEST(CBitrateCalculatorTest, StepDownOrder) {
    struct SCase {
        const char* nextVideoQuality;
        const char* nextAudioQuality;
        int32_t videoWidth;
        int32_t audioBitrate;
    };
    // Only the best video level sets a (far too high) minimum, so the search
    // ends as soon as the video has stepped down: a tie steps the video first
    // (the audio stays at 192); a smaller audio loss steps the audio first,
    // and the video follows when the audio list has ended.
    const SCase cases[] = {{"0.8", "0.8", 352, 192}, {"0.7", "0.9", 352, 128}};
    // At 20 MB the first video level gets about 0.25 bit per pixel against a minimum of 50, so
    // neither case can stop there. In the second case audio loses 0.1 and video 0.3, hence audio
    // moves first.
    for (const SCase& c : cases) {
        SProfileLists lists = makeLists(
            "", std::string("<quality width=\"720\" height=\"576\" quality=\"1\">"
                            "<param name=\"minbppcalculation\" value=\"50\"/></quality>"
                            "<quality width=\"352\" height=\"288\" quality=\"") +
                    c.nextVideoQuality + "\"/>",
            std::string("<quality bitrate=\"192\" quality=\"1\"/><quality bitrate=\"128\" "
                        "quality=\"") +
                c.nextAudioQuality + "\"/>");
        auto calculator = peru::newObject<CBitrateCalculator>(lists.aspect.get(),
                                                              lists.audio.get(), 60.0, 1, 25);
        peru::P<CBitrateCalculatorResult> result =
            calculator->calculate(20, lists.aspect.get(), lists.audio.get());
        ASSERT_TRUE(result);
        EXPECT_EQ(result->getVideoQuality()->getWidth(), c.videoWidth) << c.nextVideoQuality;
        EXPECT_EQ(result->getAudioQuality()->getBitrate(), c.audioBitrate) << c.nextVideoQuality;
    }
}

// No minimum for the calculation is set, so even a size too small for the audio alone causes no
// step down and still yields a result.
TEST(CBitrateCalculatorTest, WithoutALimitTheFirstLevelsStay) {
    SProfileLists lists = makeLists("", kTwoVideoLevels,
                                    "<quality bitrate=\"192\" quality=\"0.9\"/>"
                                    "<quality bitrate=\"128\" quality=\"0.8\"/>");
    auto calculator = peru::newObject<CBitrateCalculator>(lists.aspect.get(), lists.audio.get(),
                                                          60.0, 1, 25);
    peru::P<CBitrateCalculatorResult> result =
        calculator->calculate(1, lists.aspect.get(), lists.audio.get());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getVideoQuality()->getWidth(), 720);
    EXPECT_DOUBLE_EQ(result->getQualityFactor(), 0.9);
    // Audio alone takes more than 1 MB: no bits left, a negative bitrate.
    EXPECT_DOUBLE_EQ(calculator->getBitsPerPixel(1, result->getVideoQuality().get(),
                                                 result->getAudioQuality().get()),
                     0);
    // Unlike getBitsPerPixel, which stops at 0, the bitrate keeps its sign: 1 - 1.40625 MB over 60
    // seconds is about -55 kbit per second.
    EXPECT_LT(result->getVideoBitrate(), 0);
}

// With a single audio level only video can step. Its last level reaches 0.5 bit per pixel, still
// under 0.9, so the search ends there with a result whose quality is scaled down instead of
// failing.
TEST(CBitrateCalculatorTest, OnlyVideoStepsDownToItsLastLevelAndScalesTheQuality) {
    SProfileLists lists = makeLists("<param name=\"minbppcalculation\" value=\"0.9\"/>",
                                    kTwoVideoLevels, "<quality bitrate=\"128\" quality=\"1\"/>");
    auto calculator = peru::newObject<CBitrateCalculator>(lists.aspect.get(), lists.audio.get(),
                                                          60.0, 1, 25);
    peru::P<CBitrateCalculatorResult> result =
        calculator->calculate(10, lists.aspect.get(), lists.audio.get());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getVideoQuality()->getWidth(), 352);
    // available 9.0625, minimum 1.8127, needed 16.314: q = 7.2498 / 14.501 x 0.6.
    EXPECT_NEAR(result->getQualityFactor(), (9.0625 - 1.81274) / (16.3147 - 1.81274) * 0.6, 1e-3);
}

TEST(CBitrateCalculatorTest, MaxSizeBytesLimitsTheLargestSize) {
    struct SCase {
        const char* maxSizeBytes;
        double expected;
    };
    // 10485760 bytes are 10 MB and cap the 29.663 MB that maxbpp allows. The tiny second value
    // must not act as a cap, so the size from maxbpp stays.
    const SCase cases[] = {{"10485760", 10.0}, {"0.00005", 29.663}};
    for (const SCase& c : cases) {
        SProfileLists lists = makeLists(
            "",
            std::string("<quality width=\"720\" height=\"576\" quality=\"1\">"
                        "<param name=\"maxbpp\" value=\"0.4\"/><param name=\"maxsizebytes\" "
                        "value=\"") +
                c.maxSizeBytes + "\"/></quality>",
            "<quality bitrate=\"192\" quality=\"1\"/>");
        auto calculator = peru::newObject<CBitrateCalculator>(lists.aspect.get(),
                                                              lists.audio.get(), 60.0, 1, 25);
        EXPECT_NEAR(calculator->getMaxSize(), c.expected, 1e-3) << c.maxSizeBytes;
    }
}

// One unusable input rules out every estimate: the size getters give -1, even the audio size when
// only the video is at fault, and calculate gives a null result.
TEST(CBitrateCalculatorTest, NoEstimateWithoutLevelsDurationOrPixels) {
    struct SCase {
        const char* name;
        const char* videoLevels;
        const char* audioLevels;
        double duration;
    };
    const char* const oneAudio = "<quality bitrate=\"192\" quality=\"1\"/>";
    // The last two cases leave the width or height attribute out of the XML instead of writing a
    // 0.
    const SCase cases[] = {
        {"no video levels", "", oneAudio, 60},
        {"no audio levels", kTwoVideoLevels, "", 60},
        {"zero duration", kTwoVideoLevels, oneAudio, 0},
        {"negative duration", kTwoVideoLevels, oneAudio, -5},
        {"zero width", "<quality height=\"576\" quality=\"1\"/>", oneAudio, 60},
        {"zero height", "<quality width=\"720\" quality=\"1\"/>", oneAudio, 60},
    };
    for (const SCase& c : cases) {
        SProfileLists lists = makeLists("", c.videoLevels, c.audioLevels);
        auto calculator = peru::newObject<CBitrateCalculator>(
            lists.aspect.get(), lists.audio.get(), c.duration, 1, 25);
        EXPECT_EQ(calculator->getMinSize(), -1) << c.name;
        EXPECT_EQ(calculator->getMaxSize(), -1) << c.name;
        EXPECT_EQ(calculator->getMinAudioSize(), -1) << c.name;
        EXPECT_EQ(calculator->getMinTotalSize(), -1) << c.name;
        EXPECT_FALSE(calculator->calculate(10, lists.aspect.get(), lists.audio.get())) << c.name;
    }
}

}  // namespace
}  // namespace med
