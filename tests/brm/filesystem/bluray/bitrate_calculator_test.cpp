// The quality search and bitrates of Blu-ray streams, the space estimate, and the choice of
// the encoded picture size, as tables of discs and pictures.
#include "brm/filesystem/bluray/bitrate_calculator.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "brm/filesystem/bluray/output_size.h"
#include "peru/object_error.h"
#include "peru/win32/debug_output.h"

namespace {

using brm::filesystem::bluray::CBitrateCalculator;
using brm::filesystem::bluray::chooseOutputSize;
using brm::filesystem::bluray::estimateNeededSpace;
using brm::filesystem::bluray::kBd25Bytes;

// Picture size in pixels and running time in seconds; test rows fill it by position.
struct SMovie {
    int32_t width, height;
    double seconds;
};

// Turns the movies into the three parallel arrays the calculator takes, where index i means the
// same movie in each. The display height is always 1080 here, so only the display width varies
// between tests.
peru::P<CBitrateCalculator> calculatorFor(int64_t bytes, int32_t displayWidth,
                                          const std::vector<SMovie>& movies, bool frames24 = true) {
    std::vector<int32_t> widths, heights;
    std::vector<double> durations;
    for (const SMovie& m : movies) {
        widths.push_back(m.width);
        heights.push_back(m.height);
        durations.push_back(m.seconds);
    }
    // The vectors end with this function, so the calculator must not hold on to these pointers.
    // With no movies the count is 0 and data() may be null.
    return peru::newObject<CBitrateCalculator>(bytes, frames24, displayWidth, 1080,
                                               int32_t(movies.size()), widths.data(),
                                               heights.data(), durations.data());
}

/// The factor after `steps` subtractions of 0.05 from 1.0, as the search reaches it.
double stepsDown(int steps) {
    double q = 1.0;
    // Subtracts step by step instead of computing 1.0 - steps * 0.05, because the rounding differs
    // in the last bits and the bitrates derived from the factor are cut to whole numbers. Seven
    // steps give about 0.65.
    for (int i = 0; i < steps; ++i)
        q -= 0.05;
    return q;
}

/// What the streams of the movies need at the calculator's bitrates, in bytes.
int64_t bytesAtBitrates(CBitrateCalculator& calculator, const std::vector<SMovie>& movies) {
    int64_t bytes = 0;
    // Next to the video, each second costs 192000 and 300 bytes: 692280000 bytes for one hour. The
    // video rate is in bits, hence the division by 8. Each part is cut to whole bytes on its own.
    for (size_t i = 0; i < movies.size(); ++i)
        bytes += int64_t(movies[i].seconds * 192000) + int64_t(movies[i].seconds * 300) +
                 int64_t(movies[i].seconds * double(calculator.getVideoBitrate(int32_t(i))) / 8);
    return bytes;
}

TEST(CBitrateCalculatorTest, FindsTheFactorThatFitsTheDisc) {
    const SMovie hd{1920, 1080, 3600};
    // The two rows without movies fix the border of the search: 1 byte left counts as fitting, 0
    // bytes does not and ends at the lowest factor 0.1. The pairs 1280/1281 and 720x576/719x575
    // sit on either side of a class border.
    const struct {
        const char* name;
        int64_t bytes;
        int32_t displayWidth;
        std::vector<SMovie> movies;
        double quality;
        int64_t rate;  // base byte rate of movie 0's class
    } cases[] = {
        {"no movies, space left", 1, 1920, {}, 1.0, 0},
        {"no movies, no space", 0, 1920, {}, 0.1, 0},
        {"one hour of 1080 fits at 1.0", 25000000000, 1920, {hd}, 1.0, 3739861},
        {"one hour of 1080 on 10 GB", 10000000000, 1920, {hd}, stepsDown(7), 3739861},
        {"nothing fits: the lowest factor", 1000, 1920, {hd}, 0.1, 3739861},
        {"1280 wide is the 720 class", 25000000000, 1920, {{1280, 720, 3600}}, 1.0, 2137869},
        {"1281 wide is the 1080 class", 25000000000, 1920, {{1281, 720, 3600}}, 1.0, 3739861},
        {"720x576 is encoded at 1280x720", 25000000000, 1920, {{720, 576, 3600}}, 1.0, 2137869},
        {"under 720x576 is the SD class", 25000000000, 1920, {{719, 575, 3600}}, 1.0, 856276},
        {"1920 wide on a 1280 display: the 720 class", 10000000000, 1280, {hd}, 1.0, 2137869},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(testing::Message() << i << ": " << c.name);
        peru::P<CBitrateCalculator> calculator = calculatorFor(c.bytes, c.displayWidth, c.movies);
        EXPECT_DOUBLE_EQ(c.quality, calculator->solveQualityFactor());
        // Without movies there is no position 0 to ask for.
        if (c.movies.empty())
            continue;
        // Multiplies in this order and cuts only at the end, as the comparison below is exact. For
        // 1080 at factor 1.0 it is 3739861 * 8 = 29918888 bits per second.
        const int64_t bitrate = int64_t(c.quality * double(c.rate) * 8);
        EXPECT_EQ(bitrate, calculator->getVideoBitrate(0));
        // 1538400 is (192000 + 300) * 8, the cost beside the video in bits. The stream byte rate
        // below adds 199500 bytes instead, 7200 more per second than the search counts.
        EXPECT_EQ(bitrate + 1538400, calculator->getMuxBitrate(0));
        EXPECT_EQ(bitrate / 8 + 199500, calculator->getStreamByteRate(0));
        // At the lowest factor the search has given up, so the streams may be larger than the
        // disc, as in the row with 1000 bytes.
        if (c.quality > 0.1) {
            EXPECT_LE(bytesAtBitrates(*calculator, c.movies), c.bytes);
        }
    }
}

// Shows by hand why the 10 GB row above expects seven steps: six steps are 116729720 bytes too
// many, the seventh leaves 556445260 free.
TEST(CBitrateCalculatorTest, SevenStepsDownIsTheFirstFactorThatLeavesSpace) {
    // 9 307 720 000 bytes are left for video: 0.70 needs 9 424 449 720, 0.65 8 751 274 740.
    const int64_t videoBytes = 10000000000 - 691200000 - 1080000;
    EXPECT_GT(int64_t(3600 * (stepsDown(6) * 3739861)), videoBytes);
    EXPECT_LT(int64_t(3600 * (stepsDown(7) * 3739861)), videoBytes);
    // Ties the figure in the comment to the computed value; the tolerance of one byte absorbs the
    // rounding of the repeated subtraction.
    EXPECT_NEAR(8751274740.0, 3600 * (stepsDown(7) * 3739861), 1.0);
}

TEST(CBitrateCalculatorTest, ADiscOfUnknownSizeIsSizedAsABd25) {
    using brm::filesystem::bluray::availableBytesOf;
    // The disc-writer binding's halves: 0 (not known), a negative count, a BD-25 itself.
    const struct {
        // The size arrives as two signed 32-bit halves. The last row splits kBd25Bytes itself,
        // going through uint32_t to keep the low 32 bits, and joining the halves must give the
        // same count back.
        int32_t low, high;
    } unknown[] = {{0, 0}, {-1, -1}, {int32_t(uint32_t(kBd25Bytes)), int32_t(kBd25Bytes >> 32)}};
    for (const auto& halves : unknown)
        EXPECT_EQ(kBd25Bytes, availableBytesOf(halves.low, halves.high)) << halves.low;
    // A high half of 1 alone is 4294967296 bytes. A known size is used as it is, even when it is
    // far below a BD-25.
    EXPECT_EQ(int64_t(1) << 32, availableBytesOf(0, 1));

    // A 1080 show of 100 minutes keeps the full factor, one of 130 minutes steps down; both
    // fit the disc, as a show of 736 minutes at the lowest factor still does.
    const struct {
        double minutes;
        double quality;
    } shows[] = {{100, 1.0}, {130, stepsDown(4)}, {736, 0.1}};
    // With 192300 bytes per second beside the video, 130 minutes need 26295218430 bytes at 0.85
    // and 24836672640 at 0.80, hence four steps. The 736 minutes need 25007194176 bytes at 0.1,
    // close to the limit.
    for (const auto& show : shows) {
        SCOPED_TRACE(show.minutes);
        const std::vector<SMovie> movies = {{1920, 1080, show.minutes * 60}};
        peru::P<CBitrateCalculator> calculator =
            calculatorFor(availableBytesOf(0, 0), 1920, movies);
        // Compared with a tolerance, because 18 subtractions of 0.05 need not end on exactly the
        // literal 0.1.
        EXPECT_NEAR(show.quality, calculator->solveQualityFactor(), 1e-9);
        EXPECT_LE(bytesAtBitrates(*calculator, movies), kBd25Bytes);
    }
}

// getQuality() is asked without a call to solveQualityFactor() before it, so it must not depend on
// one.
TEST(CBitrateCalculatorTest, QualityMapsTheFactorToZeroToOne) {
    EXPECT_DOUBLE_EQ(1.0, calculatorFor(1, 1920, {})->getQuality());
    EXPECT_DOUBLE_EQ(0.0, calculatorFor(0, 1920, {})->getQuality());
    // The factor runs from 0.1 to 1.0, so the mapping is (factor - 0.1) / 0.9. A factor of 0.65
    // becomes about 0.611.
    EXPECT_NEAR((stepsDown(7) - 0.1) / 0.9,
                calculatorFor(10000000000, 1920, {{1920, 1080, 3600}})->getQuality(), 1e-12);
}

TEST(CBitrateCalculatorTest, APositionOutsideTheListIsRefused) {
    peru::P<CBitrateCalculator> calculator = calculatorFor(1, 1920, {{1920, 1080, 10}});
    // With one movie only position 0 is valid; 1 is the first position past the end.
    EXPECT_THROW(calculator->getVideoBitrate(1), peru::CInvalidArgError);
    EXPECT_THROW(calculator->getVideoBitrate(-1), peru::CInvalidArgError);
}

// Each movie adds its byte rate times its seconds, cut to whole bytes before the sum. One hour of
// 1080 is (3739861 + 199500) * 3600 = 14181699600 bytes.
TEST(EstimateNeededSpaceTest, SumsTheStreamsAtTheFactorThatFits) {
    const struct {
        const char* name;
        int64_t bytes;
        int32_t displayWidth;
        std::vector<SMovie> movies;
        int64_t needed;
        // The trace counts whole units of 2^30 bytes: 14181699600 bytes are 13.2 of them and print
        // as 13.00.
        const char* trace;
    } cases[] = {
        {"one hour of 1080",
         25000000000,
         1920,
         {{1920, 1080, 3600}},
         int64_t((3739861 + 199500) * 3600.0),
         "needed space 13.00 GB\n"},
        // Priced with the rate the stream gets: the 720 rate, so the streams fit.
        {"1920 movie on a 1280 display",
         10000000000,
         1280,
         {{1920, 1080, 3600}, {1920, 1080, 600}},
         int64_t((2137869 + 199500) * 3600.0) + int64_t((2137869 + 199500) * 600.0),
         "needed space 9.00 GB\n"},
        {"no movies", 0, 1920, {}, 0, "needed space 0.00 GB\n"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(testing::Message() << i << ": " << c.name);
        std::vector<int32_t> widths, heights;
        std::vector<double> durations;
        for (const SMovie& m : c.movies) {
            widths.push_back(m.width);
            heights.push_back(m.height);
            durations.push_back(m.seconds);
        }
        // The trace is a side effect of the estimate, so the capture has to start before the call
        // and be stopped after it, once per row.
        peru::win32::startDebugOutputCaptureForTesting();
        // The display height is 720 in every row, also next to a width of 1920, and the first row
        // still expects the 1080 rate: the width decides.
        EXPECT_EQ(c.needed,
                  estimateNeededSpace(c.bytes, c.displayWidth, 720, int32_t(c.movies.size()),
                                      widths.data(), heights.data(), durations.data()));
        EXPECT_EQ(c.trace, peru::win32::stopDebugOutputCaptureForTesting());
    }
}

TEST(ChooseOutputSizeTest, TakesTheSmallestSizeThatHoldsThePicture) {
    // The SD sizes take only pictures smaller than themselves, so 720x576 moves up to 1280x720,
    // while 1280x720 keeps its own size. NTSC offers 480 lines: 700x470 fits, 700x500 does not. A
    // zero in the size picks the largest output for the display. A display of 1439 is held to
    // 1280x720, one of 1440 is not, and 4000x3000 ends at 1920x1080.
    const struct {
        bool ntsc;
        int32_t display, width, height;
        int32_t outWidth, outHeight;
    } cases[] = {
        {false, 1920, 1920, 1080, 1920, 1080}, {false, 1920, 1280, 720, 1280, 720},
        {false, 1920, 1400, 700, 1920, 1080},  {false, 1920, 700, 500, 720, 576},
        {true, 1920, 700, 470, 720, 480},      {true, 1920, 700, 500, 1280, 720},
        {false, 1920, 720, 576, 1280, 720},    {false, 1920, 0, 0, 1920, 1080},
        {false, 1920, 640, 0, 1920, 1080},     {false, 1439, 1920, 1080, 1280, 720},
        {false, 1439, 0, 0, 1280, 720},        {false, 1440, 1400, 700, 1920, 1080},
        {false, 1920, 4000, 3000, 1920, 1080},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        // The rows have no names, so the index identifies a failing one.
        SCOPED_TRACE(testing::Message() << "case " << i);
        const auto size = chooseOutputSize(c.ntsc, c.display, c.width, c.height);
        EXPECT_EQ(c.outWidth, size.width);
        EXPECT_EQ(c.outHeight, size.height);
    }
}

}  // namespace
