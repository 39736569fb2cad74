// What a Blu-ray disc of given movies takes, against the free space the calculator plans
// with: the longest movie the lowest factor fits, with and without a menu background.
#include "brm/filesystem/bluray/disc_space.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace lumi_test {
namespace {

using namespace brm::filesystem::bluray;

TEST(CDiscSpaceTest, TheLongestMovieFitsAndASecondMoreDoesNot) {
    const SDiscMovie menu{0, 0, 10};
    const struct {
        int64_t bytes;
        int32_t display, width;
        bool withMenu;
        int64_t about;  // seconds by hand: the bytes beside the streams' fixed share, over
                        // 0.1 x the class rate x 192 / 184 + 242000 bytes a second
    } cases[] = {
        {kBd25Bytes, 1920, 0, false, 39577},  {0, 1920, 0, false, 39577},
        {-5, 1920, 1920, false, 39577},       {2000000000, 1920, 1920, false, 3158},
        {2000000000, 1280, 0, false, 4294},   {2000000000, 1920, 640, false, 6027},
        {20000000, 1920, 0, false, 27},       {20000000, 1280, 0, false, 36},
        {20000000, 1920, 0, true, 15},        {20000000, 1280, 0, true, 25},
        {1000000, 1920, 0, false, 0},         {3500000, 1920, 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " " << c.display << " " << c.width << " "
                                        << c.withMenu);
        std::vector<SDiscMovie> alongside;
        if (c.withMenu)
            alongside.push_back(menu);
        const int64_t seconds = longestMovieAtLowestQuality(c.bytes, c.display, c.width,
                                                            c.width * 9 / 16, alongside);
        EXPECT_NEAR(double(c.about), double(seconds), 1.0);
        for (const int64_t tried : {seconds, seconds + 1}) {
            std::vector<SDiscMovie> movies = {{c.width, c.width * 9 / 16, double(tried)}};
            movies.insert(movies.end(), alongside.begin(), alongside.end());
            peru::P<CBitrateCalculator> calculator =
                makeDiscCalculator(c.bytes, true, c.display, 0, movies);
            const bool fits = calculator->fitsAt(CBitrateCalculator::kLowestQuality);
            EXPECT_EQ(tried == seconds && seconds > 0, fits) << tried;
            // What fits is planned within the free space; what does not, beyond it.
            const int64_t needed = neededDiscBytes(*calculator, movies);
            if (fits) {
                EXPECT_LE(needed, knownDiscBytesOr25(c.bytes)) << tried;
            } else if (tried > 0) {
                EXPECT_GT(needed, knownDiscBytesOr25(c.bytes)) << tried;
            }
        }
    }
}

TEST(CDiscSpaceTest, ARoomyDiscKeepsTheHighestFactorAndAFullOneTheLowest) {
    const std::vector<SDiscMovie> movies = {{1920, 1080, 3600}, {1920, 1080, 10}};
    EXPECT_DOUBLE_EQ(1.0, makeDiscCalculator(0, true, 1920, 1080, movies)->solveQualityFactor());
    peru::P<CBitrateCalculator> small = makeDiscCalculator(1000000, true, 1920, 1080, movies);
    EXPECT_DOUBLE_EQ(CBitrateCalculator::kLowestQuality, small->solveQualityFactor());
    EXPECT_LT(streamBudgetOf(1000000, movies), 0);
}

}  // namespace
}  // namespace lumi_test
