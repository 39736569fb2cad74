// The quality page's estimates: sizes between the calculator's bounds, the
// gauge curve, upload times, frame counts per TV norm and profiles that
// cannot produce the project's aspect.
#include "med/production/wizard/quality_estimate.h"

#include <string>

#include <gtest/gtest.h>

#include "med/production/catalogue_choice.h"
#include "med/profile/i_media_format.h"
#include "med/profile/media_formats_reader.h"

namespace med {
namespace {

/// The first profile of a one-format catalogue made of `profileBody`.
peru::P<profile::IProfile> makeProfile(const std::string& profileBody) {
    // Callers pass only the inside of the profile element. Splitting it into video and audio parts
    // lets a test leave one out.
    std::string text =
        "<mediaformats><format><profile>" + profileBody + "</profile></format></mediaformats>";
    std::string reason;
    peru::P<profile::IMediaFormats> catalogue = profile::readMediaFormats(text, reason);
    EXPECT_TRUE(catalogue) << reason;
    // The returned pointer keeps the profile in use after the local catalogue pointer is gone.
    return catalogue->getFormat(0)->getProfile(0);
}

// A 16:9-only video entry with a best and a lowest level, and one audio level.
const char* const kVideo16to9 =
    "<video><aspect type=\"16:9\">"
    "<quality width=\"1024\" height=\"1024\" quality=\"1.0\">"
    "<param name=\"maxbpp\" value=\"0.0782\"/></quality>"
    "<quality width=\"1024\" height=\"1024\" quality=\"0.5\">"
    "<param name=\"minbpp\" value=\"0.0071\"/></quality>"
    "</aspect></video>";
const char* const kAudio = "<audio><quality bitrate=\"128\" quality=\"1\"/></audio>";

TEST(CQualityEstimateTest, SizeRunsLinearlyBetweenTheCalculatorsBounds) {
    peru::P<profile::IProfile> profile = makeProfile(std::string(kVideo16to9) + kAudio);
    // The arguments are the profile, the aspect setting (1 for 16:9), the length in seconds and
    // the TV norm.
    CQualityEstimate estimate(profile.get(), 1, 60.0, 1);
    ASSERT_TRUE(estimate.canEstimate());
    // The expected sizes come from the calculator itself, so the test checks the interpolation and
    // not particular megabyte figures.
    peru::P<CBitrateCalculator> calculator = estimate.createBitrateCalculator();
    double min = calculator->getMinTotalSize();
    double max = calculator->getMaxSize();
    // With equal bounds the three comparisons below would pass for any slider position and prove
    // nothing.
    ASSERT_LT(min, max);
    EXPECT_DOUBLE_EQ(estimate.estimateFileSizeMb(0), min);
    EXPECT_DOUBLE_EQ(estimate.estimateFileSizeMb(0.5), min + (max - min) / 2);
    EXPECT_DOUBLE_EQ(estimate.estimateFileSizeMb(1), max);
    EXPECT_TRUE(estimate.computeBitrate(0.5));
}

TEST(CQualityEstimateTest, SizeLabelsAndBytes) {
    EXPECT_EQ(formatFileSizeLabel(10), "Resulting filesize: 10.00 mb");
    EXPECT_EQ(formatFileSizeLabel(60), "Resulting filesize: 60.00 mb");
    EXPECT_EQ(formatFileSizeLabel(110), "Resulting filesize: 110.00 mb");
    // A negative size is the estimate's answer for a profile it cannot use, and the label shows a
    // dash for it.
    EXPECT_EQ(formatFileSizeLabel(-1), "Resulting filesize: - mb");
    EXPECT_EQ(megabytesToBytes(60), 60 * 1048576LL);
    // Just under one byte gives 0, so the conversion cuts off fractions instead of rounding.
    EXPECT_EQ(megabytesToBytes(0.9999999 / 1048576), 0);
}

TEST(CQualityEstimateTest, GaugeFollowsALineThenTheCubeRoot) {
    const int32_t m = 1000;
    // The factor is the cube root of 0.5, and the cast cuts 793.7 down to 793.
    EXPECT_EQ(qualityGaugeValue(m, 0.5), static_cast<int32_t>(m * 0.7937005259840998));
    EXPECT_EQ(qualityGaugeValue(m, 1), m);
    EXPECT_EQ(qualityGaugeValue(m, 0), 0);
    // Below one half the gauge is a straight line from zero to the value at one half: 0.25 gives
    // 396, half of 793. The cube root of 0.25 would give about 629 instead.
    EXPECT_EQ(qualityGaugeValue(m, 0.25), qualityGaugeValue(m, 0.5) / 2);
    // Above one half the cube root applies: 0.75 gives 908 of 1000.
    EXPECT_EQ(qualityGaugeValue(m, 0.75), static_cast<int32_t>(m * 0.9085602964160698));
}

TEST(CQualityEstimateTest, EstimatedTimes) {
    struct SCase {
        double seconds;
        const char* text;
    };
    // Seconds are rounded first: 59.4 stays below a minute and 59.5 counts as 60. From 120 seconds
    // on the text shows the whole minutes plus one, so 119.5 becomes 120 and reads 3 minutes. The
    // last row is 40960 kilobytes at the slowest listed rate, about 5041 seconds: 84 whole
    // minutes, shown as 85.
    const SCase cases[] = {
        {0, "Less than a minute"},  {59.4, "Less than a minute"}, {59.5, "One minute"},
        {119.4, "One minute"},      {119.5, "~ 3 minutes"},       {150, "~ 3 minutes"},
        {40960 / 8.125, "~ 85 minutes"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(formatEstimatedTime(cases[i].seconds), cases[i].text) << "case " << i;
    // Ties the rate typed into the last row above to the first entry of the real table.
    EXPECT_EQ(kUploadKilobytesPerSecond[0], 8.125);
}

TEST(CQualityEstimateTest, FramesFollowTheTvNorm) {
    peru::P<profile::IProfile> profile = makeProfile(std::string(kVideo16to9) + kAudio);
    struct SCase {
        int32_t norm;
        int64_t frames;
    };
    // Sixty seconds at 25 frames per second are 1500 frames. Norm 2 runs at 30000/1001, which
    // gives 1798.2 and is cut to 1798.
    const SCase cases[] = {{1, 1500}, {2, 1798}};
    for (const SCase& c : cases) {
        CQualityEstimate estimate(profile.get(), 1, 60.0, c.norm);
        EXPECT_EQ(estimate.createBitrateCalculator()->getFrameCountForTesting(), c.frames)
            << "norm " << c.norm;
    }
    // Norms outside 1 and 2 yield a duration of -1 parts instead of falling back to a default
    // rate.
    EXPECT_EQ(frameDurationForVideoNorm(0).numerator, -1);
    EXPECT_EQ(frameDurationForVideoNorm(3).denominator, -1);
}

TEST(CQualityEstimateTest, ProfilesThatCannotProduceTheProjectGiveNoEstimate) {
    struct SCase {
        const char* name;
        std::string profileBody;
        int32_t aspectRatio;
    };
    // Each row breaks one requirement: a matching aspect, a known aspect setting, an audio entry
    // or a video entry. The first two rows use the complete profile, so only the aspect setting
    // can be the cause.
    const SCase cases[] = {
        {"4:3 project, 16:9-only profile", std::string(kVideo16to9) + kAudio, 2},
        {"unknown aspect setting", std::string(kVideo16to9) + kAudio, 0},
        {"no audio entry", kVideo16to9, 1},
        {"no video entry", kAudio, 1},
    };
    for (const SCase& c : cases) {
        peru::P<profile::IProfile> profile = makeProfile(c.profileBody);
        CQualityEstimate estimate(profile.get(), c.aspectRatio, 60.0, 1);
        EXPECT_FALSE(estimate.canEstimate()) << c.name;
        // When canEstimate is false, the size is -1 and computeBitrate gives a null result, so
        // callers must check before using either.
        EXPECT_EQ(estimate.estimateFileSizeMb(0.5), -1) << c.name;
        EXPECT_FALSE(estimate.computeBitrate(0.5)) << c.name;
    }
    CQualityEstimate noProfile(nullptr, 1, 60.0, 1);
    EXPECT_FALSE(noProfile.canEstimate());
    // The profile is complete here, so the zero length alone rules the estimate out.
    CQualityEstimate noLength(makeProfile(std::string(kVideo16to9) + kAudio).get(), 1, 0, 1);
    EXPECT_FALSE(noLength.canEstimate());
}

TEST(CQualityEstimateTest, DvdQualityAsksMoreThanAviAtTheWizardsDefault) {
    // MPEG-2 needs more bits per pixel than MPEG-4: at the slider's default the shipped DVD
    // quality used to estimate 7.37 MB where AVI estimated 10.50 MB for a 36.5-second show.
    peru::P<profile::IMediaFormats> formats = med_test::shippedCatalogue();
    ASSERT_TRUE(formats);
    // Aspect, length and norm are the same for both types, so the difference in size comes from
    // the catalogue entries.
    auto estimateOf = [&](int32_t type) {
        SFileChoice choice = med_test::catalogueChoice(*formats, type, 0, 0);
        return CQualityEstimate(choice.profile.get(), 1, 36.5, 1);
    };
    const CQualityEstimate avi = estimateOf(profile::IMediaFormat::mf_avi);
    const CQualityEstimate dvd = estimateOf(profile::IMediaFormat::mf_mpeg2);
    // Only the order of the two sizes is checked, so catalogue figures may be tuned as long as DVD
    // stays above AVI.
    EXPECT_GT(dvd.estimateFileSizeMb(0.5), avi.estimateFileSizeMb(0.5));
    peru::P<CBitrateCalculatorResult> rates = dvd.computeBitrate(0.5);
    ASSERT_TRUE(rates);
    EXPECT_EQ(720, rates->getVideoQuality()->getWidth());
    // A DVD's usual rate, not the 1412 kbit/s that was asked.
    EXPECT_GT(rates->getVideoBitrate(), 3000);
}

}  // namespace
}  // namespace med
