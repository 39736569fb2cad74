// Window regions from masks: the masks that need no region or give none,
// the RGNDATA blocks of 4094 rectangles, and the rectangle-by-rectangle path
// when ExtCreateRegion refuses.
#include "peru/gui/win32/region_creator.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "win32ui_test.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;

// Builds byte masks and compares the regions made from them with regions or numbers worked out by
// hand. Small 8 by 6 masks cover the plain cases. A mask of 4095 lone pixels, one more rectangle
// than a block holds, forces a second block and, with ExtCreateRegion made to fail, the path that
// adds single rectangles. The GDI call counters tell which path ran, so they must be reset before
// the calls being counted.
struct SMask {
    int width;
    int height;
    std::vector<uint8_t> bytes;
    SMask(int w, int h) : width(w), height(h), bytes(size_t(w * h), 0) {}
    void set(int x, int y, int w, int h, uint8_t value = 1) {
        // Rows are stored one after another, so pixel (x, y) is byte y * width + x. Nothing is
        // clipped: the rectangle must lie inside the mask.
        for (int row = y; row < y + h; ++row)
            std::fill_n(bytes.begin() + row * width + x, w, value);
    }
};

/// Set pixels at every even x and y: one rectangle each, 4095 of them.
SMask isolatedPixels() {
    // 125 by 129 pixels: 63 even columns times 65 even rows make 4095 pixels, none touching
    // another, so no two can merge into one rectangle.
    SMask mask(2 * 63 - 1, 2 * 65 - 1);
    for (int y = 0; y < mask.height; y += 2)
        for (int x = 0; x < mask.width; x += 2)
            mask.set(x, y, 1, 1, uint8_t(1 + (x + y) % 200));  // any non-zero value
    return mask;
}

class CRegionCreatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::resetGdiCallCounts();
        test::setExtCreateRegionFails(false);
    }
    // The failure switch outlives a test, and this runs even when an ASSERT has ended the test
    // early.
    void TearDown() override { test::setExtCreateRegionFails(false); }
};

TEST_F(CRegionCreatorTest, FullEmptyAndInnerMasks) {
    SMask full(8, 6);
    full.set(0, 0, 8, 6, 255);
    // A non-null start value, so that the null below can only have been written by the call.
    HRGN region = reinterpret_cast<HRGN>(1);
    EXPECT_TRUE(createRegionFromMask(region, full.bytes.data(), 8, 6));
    EXPECT_EQ(nullptr, region) << "the whole window: no region";

    SMask empty(8, 6);
    region = reinterpret_cast<HRGN>(1);
    // Null comes back here as for the full mask; only the return value tells the two apart.
    EXPECT_FALSE(createRegionFromMask(region, empty.bytes.data(), 8, 6));
    EXPECT_EQ(nullptr, region);

    struct SInner {
        int x, y, w, h;
    } inners[] = {{1, 0, 7, 6}, {0, 0, 8, 5}, {2, 1, 3, 3}};
    for (const SInner& inner : inners) {
        SMask mask(8, 6);
        mask.set(inner.x, inner.y, inner.w, inner.h);
        ASSERT_TRUE(createRegionFromMask(region, mask.bytes.data(), 8, 6));
        ASSERT_NE(nullptr, region);
        // Right and bottom are exclusive: {2, 1, 3, 3} becomes the corners (2, 1) and (5, 4).
        HRGN expected = CreateRectRgn(inner.x, inner.y, inner.x + inner.w, inner.y + inner.h);
        EXPECT_TRUE(EqualRgn(expected, region)) << inner.x << "," << inner.y;
        DeleteObject(expected);
        DeleteObject(region);
    }
}

TEST_F(CRegionCreatorTest, ManyRectanglesGoInBlocksOf4094) {
    SMask mask = isolatedPixels();
    CRegionCreator creator;
    creator.setMask(mask.bytes.data(), mask.width, mask.height);
    ASSERT_EQ(4095u, creator.getRectList().size());

    std::vector<uint8_t> first = creator.buildRegionData(0, CRegionCreator::kRectsPerBlock);
    ASSERT_EQ(32u + 16u * 4094u, first.size());
    uint32_t header[4];
    std::memcpy(header, first.data(), sizeof header);
    EXPECT_EQ(32u, header[0]) << "dwSize";
    EXPECT_EQ(1u, header[1]) << "RDH_RECTANGLES";
    EXPECT_EQ(4094u, header[2]);
    EXPECT_EQ(4094u * 16u, header[3]);
    int32_t bound[4];
    // The bounding box follows the four header words, at byte 16. Without the last pixel it still
    // spans the mask, as other pixels lie in the last column and the last row.
    std::memcpy(bound, first.data() + 16, sizeof bound);
    EXPECT_EQ(0, bound[0]);
    EXPECT_EQ(0, bound[1]);
    EXPECT_EQ(mask.width, bound[2]);
    EXPECT_EQ(mask.height, bound[3]) << "all but the last rectangle";
    // A count of -1 takes all that is left from the start index: here one rectangle, the pixel at
    // (124, 128).
    std::vector<uint8_t> second = creator.buildRegionData(4094, -1);
    ASSERT_EQ(32u + 16u, second.size());
    std::memcpy(header, second.data(), sizeof header);
    EXPECT_EQ(1u, header[2]);
    int32_t last[4];
    std::memcpy(last, second.data() + 32, sizeof last);
    EXPECT_EQ((std::vector<int32_t>{124, 128, 125, 129}), std::vector<int32_t>(last, last + 4));

    HRGN region = creator.createRegion();
    ASSERT_NE(nullptr, region);
    EXPECT_EQ(2, test::getGdiCallCount("ExtCreateRegion"));
    EXPECT_EQ(1, test::getGdiCallCount("CombineRgn")) << "the two blocks united once";
    RECT box;
    EXPECT_EQ(COMPLEXREGION, GetRgnBox(region, &box));
    EXPECT_EQ(129, box.bottom);
    EXPECT_TRUE(PtInRegion(region, 124, 128));
    EXPECT_FALSE(PtInRegion(region, 1, 0));
    DeleteObject(region);
}

TEST_F(CRegionCreatorTest, RefusedBlocksFallBackToSingleRectanglesWithTheSameRegion) {
    SMask mask = isolatedPixels();
    HRGN expected = nullptr;
    ASSERT_TRUE(createRegionFromMask(expected, mask.bytes.data(), mask.width, mask.height));
    // Building the expected region has already called ExtCreateRegion, so the counts start again
    // here.
    test::resetGdiCallCounts();
    test::setExtCreateRegionFails(true);
    HRGN region = nullptr;
    ASSERT_TRUE(createRegionFromMask(region, mask.bytes.data(), mask.width, mask.height));
    EXPECT_EQ(1, test::getGdiCallCount("ExtCreateRegion")) << "the first refusal ends the blocks";
    // The first of the 4095 rectangles needs no union; each of the other 4094 takes one.
    EXPECT_EQ(4094, test::getGdiCallCount("CombineRgn"));
    EXPECT_TRUE(EqualRgn(expected, region));
    RECT a, b;
    GetRgnBox(expected, &a);
    GetRgnBox(region, &b);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    DeleteObject(expected);
    DeleteObject(region);
}

}  // namespace
}  // namespace peru::gui::win32
