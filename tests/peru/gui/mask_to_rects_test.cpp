// Tests of the mask split: the small masks as a table, then random masks
// checked for disjoint, exact cover, sort order and indifference to the
// values of set bytes.
#include "peru/gui/mask_to_rects.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/object_error.h"

namespace peru::gui {
namespace {

// A mask from rows of '#' (set) and '.' (clear).
std::vector<uint8_t> maskOf(const std::vector<std::string>& rows) {
    std::vector<uint8_t> mask;
    // Pixels are stored row by row from the top without padding, so the rows of a case need equal
    // lengths: the caller takes the width from the first row alone.
    for (const std::string& row : rows)
        for (char c : row)
            mask.push_back(c == '#' ? 0xFF : 0);
    return mask;
}

TEST(CMaskToRectsTest, SmallMasks) {
    struct Case {
        std::vector<std::string> rows;
        std::vector<CRect> expected;
    };
    // A rectangle reads x, y, width, height, and the lists are ordered by y, then x. In the last
    // mask column 0 is set in rows 0 to 2, column 1 in rows 0 and 2, and columns 2 and 3 match in
    // row 2. These three strips give four rectangles; the full bottom row is not joined across
    // strips.
    const Case cases[] = {
        {{"###", "###"}, {{0, 0, 3, 2}}},
        {{"...", "..."}, {}},
        {{"...", ".#.", "..."}, {{1, 1, 1, 1}}},
        {{"#..#", "#..#"}, {{0, 0, 1, 2}, {3, 0, 1, 2}}},
        {{".#", "#."}, {{1, 0, 1, 1}, {0, 1, 1, 1}}},
        // Identical mixed columns make one strip, split by rows.
        {{"..##.", "..##.", ".....", "..##."}, {{2, 0, 2, 2}, {2, 3, 2, 1}}},
        {{"##..", "#...", "####"}, {{0, 0, 1, 3}, {1, 0, 1, 1}, {1, 2, 1, 1}, {2, 2, 2, 1}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::vector<uint8_t> mask = maskOf(c.rows);
        CMaskToRects converter;
        converter.convert(mask.data(), int32_t(c.rows[0].size()), int32_t(c.rows.size()));
        EXPECT_EQ(converter.getRects(), c.expected) << "case " << i;
    }
}

TEST(CMaskToRectsTest, EmptySizesGiveNothingAndBadIndexesRaise) {
    const uint8_t set = 1;
    CMaskToRects converter;
    converter.convert(&set, 1, 1);
    EXPECT_EQ(converter.getRectCount(), 1);
    EXPECT_EQ(converter.getRect(0), (CRect{0, 0, 1, 1}));
    EXPECT_THROW(converter.getRect(1), CInvalidArgError);
    EXPECT_THROW(converter.getRect(-1), CInvalidArgError);
    // The converter still holds one rectangle here, so a count of 0 also shows that convert
    // replaces the old result.
    converter.convert(&set, 0, 5);
    EXPECT_EQ(converter.getRectCount(), 0);
    converter.convert(nullptr, 3, 3);
    EXPECT_EQ(converter.getRectCount(), 0);
    // Filled again first, since after the null mask the count would be 0 even if clear did
    // nothing.
    converter.convert(&set, 1, 1);
    converter.clear();
    EXPECT_EQ(converter.getRectCount(), 0);
}

TEST(CMaskToRectsTest, RandomMasksAreCoveredExactlyOnceInOrder) {
    std::mt19937 random(20261217);
    for (int round = 0; round < 300; ++round) {
        const int32_t width = int32_t(random() % 64) + 1;
        const int32_t height = int32_t(random() % 64) + 1;
        // Blocky masks mix uniform columns, repeated patterns and noise.
        const int32_t block = int32_t(random() % 8) + 1;
        // Runs from 0 to 99 and is compared with a remainder of the same range, so 0 gives an
        // empty mask.
        const uint32_t density = random() % 100;
        std::vector<uint8_t> mask(size_t(width) * height);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                // The hash depends on the block, not the pixel: with block 4, x from 0 to 3 gives
                // the same x / block. Unsigned arithmetic lets the products wrap.
                uint32_t cell = uint32_t(round) * 73856093u ^ uint32_t(x / block) * 19349663u ^
                                uint32_t(y / block) * 83492791u;
                cell = (cell ^ (cell >> 15)) * 2246822519u;
                mask[size_t(y) * width + x] = (cell ^ (cell >> 13)) % 100 < density ? 1 : 0;
            }
        CMaskToRects converter;
        converter.convert(mask.data(), width, height);

        std::vector<int> covered(mask.size(), 0);
        const auto& rects = converter.getRects();
        for (size_t i = 0; i < rects.size(); ++i) {
            const CRect& r = rects[i];
            // An assertion that ends the test, because the counting loop below uses these
            // coordinates as indexes into covered.
            ASSERT_TRUE(r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 &&
                        r.x + r.width <= width && r.y + r.height <= height)
                << round;
            if (i > 0) {
                const CRect& p = rects[i - 1];
                EXPECT_TRUE(p.y < r.y || (p.y == r.y && p.x < r.x)) << round;
            }
            for (int32_t y = r.y; y < r.y + r.height; ++y)
                for (int32_t x = r.x; x < r.x + r.width; ++x)
                    ++covered[size_t(y) * width + x];
        }
        // A 0 at a set pixel is a gap, a 1 at a clear pixel is spill, and a 2 is an overlap.
        for (size_t i = 0; i < mask.size(); ++i)
            ASSERT_EQ(covered[i], mask[i] ? 1 : 0) << "round " << round << " pixel " << i;

        // Other non-zero values give the same rectangles.
        std::vector<uint8_t> varied = mask;
        // The remainder 0 to 254 plus 1 gives 1 to 255, so a set byte cannot become clear.
        for (uint8_t& value : varied)
            value = value ? uint8_t(random() % 255 + 1) : 0;
        CMaskToRects again;
        again.convert(varied.data(), width, height);
        EXPECT_EQ(again.getRects(), rects) << round;
    }
}

}  // namespace
}  // namespace peru::gui
