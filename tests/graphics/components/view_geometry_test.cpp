// The canvas's coordinate maths without a window: page rectangles, the
// fitted transform, view areas, zoom limits and scroll-bar states.
#include "graphics/components/view_geometry.h"

#include <gtest/gtest.h>

namespace graphics::components {
namespace {

// Goes through both steps the canvas needs: first the visible rectangle, then the page within it.
// No scroll bars are subtracted, and the final true applies the page margins, 4 pixels on each
// side here, so a width of 210 without a border becomes 202.
SRect pageOf(double width, double height, bool border, bool rulers = false) {
    const SRect visible = computeVisibleRect(SRect(0, 0, width, height), border, rulers, 20);
    return computePageRect(visible, SRect(), 0, 0, SPageMargins(), true);
}

// Sets three fields and leaves the caption, the info line and the inner margins at their defaults.
// Alignment 0 centres the document.
SMatrix transformFor(const SRect& page, const SRect& area, int alignment = 0) {
    STransformInput input;
    input.page = page;
    input.area = area;
    input.alignment = alignment;
    return computeViewTransform(input);
}

// The tolerance absorbs rounding from scales such as 1.96 that have no exact binary form.
void expectPoint(const SPoint& actual, double x, double y) {
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
}

TEST(ViewGeometryTest, FitsTheContentBoxIntoThePage) {
    struct SCase {
        bool border;
        SRect page;
        double scale;
        SPoint origin;
        SPoint farCorner;
    };
    // One pixel stays free on each side of the page. The first page leaves 200 x 100, so the scale
    // is 2 and the origin 4 + 1 = 5. The second leaves 198 x 98; the smaller ratio, 98 / 50 =
    // 1.96, wins, the document is 196 wide, and the 2 spare pixels are halved: x starts at 5 + 1 +
    // 1 = 7.
    const SCase cases[] = {
        {false, SRect(4, 4, 202, 102), 2.0, SPoint(5, 5), SPoint(205, 105)},
        {true, SRect(5, 5, 200, 100), 1.96, SPoint(7, 6), SPoint(203, 104)},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const SCase& c = cases[i];
        const SRect page = pageOf(210, 110, c.border);
        EXPECT_TRUE(page.isNearlyEqual(c.page));
        const SMatrix m = transformFor(page, SRect(0, 0, 100, 50));
        EXPECT_NEAR(m.getScaleX(), c.scale, 1e-9);
        EXPECT_NEAR(m.getScaleY(), c.scale, 1e-9);
        expectPoint(m.transformPoint(SPoint(0, 0)), c.origin.x, c.origin.y);
        expectPoint(m.transformPoint(SPoint(100, 50)), c.farCorner.x, c.farCorner.y);
    }
}

TEST(ViewGeometryTest, PlacesTheDocumentByAlignment) {
    const SRect page(0, 0, 202, 202);  // scale 2 for (0, 0, 100, 50): 100 pixels spare in y
    struct SCase {
        int alignment;
        SPoint origin;
    };
    // At scale 2 the document is 200 x 100. Centred, it starts at 1 and at 1 + 100 / 2 = 51.
    // Aligned to an edge, it ignores the free pixel: left and top give 0, right gives 202 - 200 =
    // 2. Alignment 4 is left in x and still centred in y.
    const SCase cases[] = {{0, SPoint(1, 51)},  {1, SPoint(0, 0)},  {2, SPoint(0, 0)},
                           {3, SPoint(2, 0)},   {4, SPoint(0, 51)}, {7, SPoint(0, 0)}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.alignment);
        const SMatrix m = transformFor(page, SRect(0, 0, 100, 50), c.alignment);
        expectPoint(m.transformPoint(SPoint(0, 0)), c.origin.x, c.origin.y);
    }
}

TEST(ViewGeometryTest, CaptionInfoLineAndInnerMarginsTakeSpace) {
    STransformInput input;
    input.page = SRect(0, 0, 202, 124);
    input.area = SRect(0, 0, 100, 50);
    input.captionHeight = kCaptionHeight;  // drawn beside the page: 102 rows left
    EXPECT_NEAR(computeViewTransform(input).getScaleY(), 2.0, 1e-9);
    // The input is reused, so each height is set back to 0 before the next one is tried; otherwise
    // the reductions would add up.
    input.captionHeight = 0;
    input.infoLineHeight = 22;
    const SMatrix withInfo = computeViewTransform(input);
    EXPECT_NEAR(withInfo.getScaleY(), 2.0, 1e-9);
    // The info line lies above the document: 22 rows for the line and the free pixel give 23. The
    // height left is 124 - 22 - 2 = 100, which keeps the scale at 2.
    EXPECT_NEAR(withInfo.transformPoint(SPoint(0, 0)).y, 23, 1e-9);
    input.infoLineHeight = 0;
    // The margins leave 202 - 20 - 2 = 180 pixels for 100 units, so the width now decides the
    // scale, and the document starts right after the left margin and the free pixel.
    input.innerMargins = SMargins(10, 0, 10, 0);  // left, top, right, bottom
    EXPECT_NEAR(computeViewTransform(input).transformPoint(SPoint(0, 0)).x, 10 + 1, 1e-9);
}

TEST(ViewGeometryTest, FixedPageRectIgnoresMarginsAndBars) {
    const SRect fixed(10, 20, 30, 40);
    // The fixed rectangle comes back unchanged even though bars of 15 pixels and margins are
    // passed. In the second call its height is 0, so the page is computed as usual: 300 - 15 = 285
    // both ways, with margins switched off.
    EXPECT_TRUE(computePageRect(SRect(0, 0, 300, 300), fixed, 15, 15, SPageMargins(), true)
                    .isNearlyEqual(fixed));
    // Only a fixed rectangle with both extents counts.
    EXPECT_TRUE(computePageRect(SRect(0, 0, 300, 300), SRect(10, 20, 30, 0), 15, 15,
                                SPageMargins(), false)
                    .isNearlyEqual(SRect(0, 0, 285, 285)));
}

TEST(ViewGeometryTest, RulersMoveTheVisibleRectangle) {
    // With a border the start is 1 for the border, 20 for the ruler and 1 for its edge line, 22 in
    // all. The far border takes one more, so 200 - 22 - 1 = 177 remain. Without a border it is 21
    // and 200 - 21 = 179.
    EXPECT_TRUE(computeVisibleRect(SRect(0, 0, 200, 100), true, true, 20)
                    .isNearlyEqual(SRect(22, 22, 177, 77)));
    EXPECT_TRUE(computeVisibleRect(SRect(0, 0, 200, 100), false, true, 20)
                    .isNearlyEqual(SRect(21, 21, 179, 79)));
}

TEST(ViewGeometryTest, ViewAreaFallsBackToTheContentBoxAndFollowsZoom) {
    const SRect content(0, 0, 100, 50);
    // A width of 0.001 counts as empty, so one degenerate side is enough to fall back to the
    // content box. With neither an area nor a content box the result is an empty rectangle.
    EXPECT_TRUE(computeViewArea(SRect(5, 5, 0.001, 10), content, 1, false).isNearlyEqual(content));
    EXPECT_TRUE(computeViewArea(SRect(), std::nullopt, 1, false).isNearlyEqual(SRect()));
    EXPECT_TRUE(computeViewArea(SRect(10, 10, 40, 20), content, 1, false)
                    .isNearlyEqual(SRect(10, 10, 40, 20)));
    // Zoom 2 halves both extents, 100 x 50 to 50 x 25, and keeps the centre: (100 - 50) / 2 = 25
    // and (50 - 25) / 2 = 12.5.
    EXPECT_TRUE(computeViewArea(SRect(), content, 2, true).isNearlyEqual(SRect(25, 12.5, 50, 25)));
}

TEST(ViewGeometryTest, ZoomStaysWithinItsRange) {
    // Values outside the range 0.5 to 3 become the nearer limit itself, which is why an exact
    // comparison is possible.
    EXPECT_EQ(clampZoom(10), 3.0);
    EXPECT_EQ(clampZoom(0.1), 0.5);
    EXPECT_EQ(clampZoom(1.5), 1.5);
}

TEST(ViewGeometryTest, ScrollBarsEnableOnlyForMoreThanOneUnit) {
    struct SCase {
        SRect visible;
        SRect extent;
        bool horizontal;
        bool vertical;
    };
    // Each axis is decided on its own by what the extent has beyond the visible part: 1 leaves the
    // bar off, 1.5 turns it on. In the last case 50 and 30 units are out of sight, so both bars
    // are on.
    const SCase cases[] = {
        {SRect(0, 0, 100, 50), SRect(0, 0, 101, 50), false, false},  // one unit narrower
        {SRect(0, 0, 100, 50), SRect(0, 0, 101.5, 50), true, false},
        {SRect(10, 10, 50, 20), SRect(0, 0, 100, 50), true, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const SScrollState s = computeScrollState(cases[i].visible, cases[i].extent, false);
        EXPECT_EQ(s.horizontal.enabled, cases[i].horizontal);
        EXPECT_EQ(s.vertical.enabled, cases[i].vertical);
    }
}

TEST(ViewGeometryTest, ScrollPositionsAndTheInvertedVerticalBar) {
    // The position is the distance from the start of the extent, the thumb is the visible length
    // and the range is the whole extent, all in document units.
    const SScrollState s = computeScrollState(SRect(10, 10, 50, 20), SRect(0, 0, 100, 50), false);
    EXPECT_EQ(s.origin.x, 0);
    EXPECT_EQ(s.horizontal.position, 10);
    EXPECT_EQ(s.horizontal.thumb, 50);
    EXPECT_EQ(s.horizontal.range, 100);
    EXPECT_EQ(s.vertical.position, 10);
    // An inverted bar counts from the other end: of 50 units 20 are visible and 10 lie before
    // them, so the position is the 20 units that remain after them.
    const SScrollState inverted =
        computeScrollState(SRect(10, 10, 50, 20), SRect(0, 0, 100, 50), true);
    EXPECT_EQ(inverted.vertical.position, 50 - 20 - 10);

    // Moving a thumb moves the view area by the same distance.
    const SRect area(10, 10, 50, 20);
    // The arguments after the direction flag are the new position, the thumb and the range.
    // Position 30 moves x from 10 to 30 and leaves y alone. For the inverted bar below, position 0
    // gives y = 50 - 20 - 0 = 30.
    EXPECT_TRUE(scrollViewArea(area, area, s.origin, false, 30, 50, 100, false)
                    .isNearlyEqual(SRect(30, 10, 50, 20)));
    EXPECT_TRUE(scrollViewArea(area, area, s.origin, true, 5, 20, 50, false)
                    .isNearlyEqual(SRect(10, 5, 50, 20)));
    // Inverted: position 0 shows the bottom.
    EXPECT_TRUE(scrollViewArea(area, area, s.origin, true, 0, 20, 50, true)
                    .isNearlyEqual(SRect(10, 30, 50, 20)));
}

TEST(ViewGeometryTest, EnsureVisibleMovesTheAreaOnlyWhenNeeded) {
    const SRect visible(0, 0, 50, 50);
    // An empty result means that the rectangle is already in view and that the area can stay where
    // it is.
    EXPECT_FALSE(areaToShow(SRect(10, 10, 5, 5), visible, visible));
    // The area moves by the least distance that helps, each axis separately: the right edge at 70
    // exceeds 50 by 20, so x becomes 20, while y already fits and stays 0. Towards the left or
    // top, the area's corner moves onto the rectangle's corner.
    EXPECT_TRUE(areaToShow(SRect(60, 10, 10, 5), visible, visible)->isNearlyEqual(SRect(20, 0, 50, 50)));
    EXPECT_TRUE(areaToShow(SRect(-5, -8, 10, 5), visible, visible)->isNearlyEqual(SRect(-5, -8, 50, 50)));
}

TEST(ViewGeometryTest, CaptionStripJumpsToTheTopNearThePointer) {
    const SRect visible(0, 0, 200, 100);
    // The strip sits at the bottom unless the pointer's y lies from 70 to 110, both included. The
    // range reaches 10 pixels below the rectangle's lower edge at 100, so a pointer just outside
    // the window still counts as near.
    EXPECT_EQ(computeCaptionStrip(visible, 20).y, 79);
    EXPECT_EQ(computeCaptionStrip(visible, 70).y, 0);   // 10 pixels above the strip
    EXPECT_EQ(computeCaptionStrip(visible, 69).y, 79);
    EXPECT_EQ(computeCaptionStrip(visible, 110).y, 0);
    EXPECT_EQ(computeCaptionStrip(visible, 111).y, 79);
}

}  // namespace
}  // namespace graphics::components
