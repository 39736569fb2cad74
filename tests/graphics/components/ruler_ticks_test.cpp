// Where the rulers put ticks and labels.
#include "graphics/components/ruler_ticks.h"

#include <gtest/gtest.h>

namespace graphics::components {
namespace {

// The first part checks where the ticks begin, the second their spacing, length and labels. A
// start is rounded toward zero to a multiple of ten: 37 gives 30, and -37 gives -30, not -40. From
// there the ticks advance by 5.
TEST(RulerTicksTest, StartsAtTheRoundedContentStartWithLongAndLabelledTicks) {
    const SMatrix identity = SMatrix::identity();
    const SRect page(0, 0, 1000, 1000);
    struct SCase {
        double start;
        double first;
    };
    for (const SCase c : {SCase{0, 0}, SCase{37, 30}, SCase{-37, -30}}) {
        SCOPED_TRACE(c.start);
        // The page is far wider than the content and the other ruler's edge lies at -1000, so no
        // tick is dropped and the first one shows the rounding alone.
        const auto ticks = computeRulerTicks(SRect(c.start, 0, 120, 10), identity,
                                             SRect(-500, 0, 1500, 1000), -1000, false);
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(ticks.front().value, c.first);
        EXPECT_EQ(ticks[1].value, c.first + 5);
        EXPECT_LT(ticks.back().value, c.start + 120);
    }
    const auto ticks = computeRulerTicks(SRect(0, 0, 101, 10), identity, page, -1, false);
    // Values 0 to 100 in steps of 5 make 100 / 5 + 1 = 21 ticks. The edge at -1 keeps the tick at
    // position 0.
    ASSERT_EQ(ticks.size(), 21u);
    for (const SRulerTick& tick : ticks) {
        SCOPED_TRACE(tick.value);
        EXPECT_EQ(tick.length, int(tick.value) % 10 == 0 ? 6 : 3);
        // Labels fall on 0, 50 and 100 here, which are all long ticks too.
        EXPECT_EQ(tick.labelled, int(tick.value) % 50 == 0);
    }
}

TEST(RulerTicksTest, DropsTicksOutsideThePageOrBehindTheOtherRuler) {
    const SMatrix m = SMatrix::makeScale(2, 2);  // value v at pixel 2v
    const auto horizontal = computeRulerTicks(SRect(0, 0, 100, 10), m, SRect(0, 0, 150, 50), 21, false);
    ASSERT_FALSE(horizontal.empty());
    // The next value, 15, lands at 30 and is the first one kept.
    EXPECT_EQ(horizontal.front().position, 30);  // 10 at 20 lies behind the ruler edge 21
    // The content runs on to pixel 200, so the upper bound comes from the page's end at 150.
    EXPECT_LT(horizontal.back().position, 150);
    // The same numbers turned onto the y axis. Reading the content's width of 10 by mistake would
    // give no tick beyond pixel 20, all behind the edge at 21, and the list would be empty.
    const auto vertical = computeRulerTicks(SRect(0, 0, 10, 100), m, SRect(0, 0, 50, 150), 21, true);
    ASSERT_FALSE(vertical.empty());
    EXPECT_EQ(vertical.front().position, 30);
}

TEST(RulerTicksTest, LabelsKeepEightPixelsFromTheUnitText) {
    // Ruler ends at 200, unit text 20 wide: a label may reach up to 172.
    EXPECT_TRUE(rulerLabelFits(200, 20, 162, 20));
    // The label is centred on its position, so a width of 20 reaches 10 to the right: 162 + 10 =
    // 172 just fits, 163 + 10 = 173 does not.
    EXPECT_FALSE(rulerLabelFits(200, 20, 163, 20));
}

// At a step of 5, a width of 1e12 would mean some 2e11 ticks. The answer is an empty list, not a
// shortened one, even though the page could show the first few.
TEST(RulerTicksTest, NoTicksForAnAbsurdContentBox) {
    EXPECT_TRUE(computeRulerTicks(SRect(0, 0, 1e12, 10), SMatrix::identity(), SRect(0, 0, 10, 10),
                                  -1, false)
                    .empty());
}

}  // namespace
}  // namespace graphics::components
