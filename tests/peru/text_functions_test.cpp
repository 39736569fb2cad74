// Tests of the small text and rectangle functions.
#include "peru/text_functions.h"

#include <gtest/gtest.h>

#include "peru/int_rect.h"

namespace peru {
namespace {

TEST(TextFunctionsTest, CompareIgnoringCase) {
    struct SCase {
        const char16_t* a;
        const char16_t* b;
        int crt;
        int unicode;
    } cases[] = {
        {u"AB", u"ab", 0, 0},
        {u"\u00C4B", u"\u00E4b", -1, 0},  // only the Unicode form folds Ä
        {u"ab", u"abc", -1, -1},
        {u"abc", u"ab", 1, 1},
        {u"", u"", 0, 0},
        {u"a", u"b", -1, -1},
        // The runtime form compares low bytes as signed values: 0xE4 < 'a'.
        {u"\u00E4", u"a", -1, 1},
        {u"\u0141", u"\u0142", -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wideCompareNoCaseCrt(c.a, c.b), c.crt);
        EXPECT_EQ(wideCompareNoCase(c.a, c.b), c.unicode);
    }
    EXPECT_EQ(textLength("abc"), 3);
    EXPECT_EQ(textLength(""), 0);
}

TEST(IntRectTest, OverlapsAndIntersects) {
    SIntRect a{0, 0, 10, 10};
    EXPECT_FALSE(rectsOverlap(a, SIntRect{10, 0, 5, 5}));
    EXPECT_TRUE(rectsOverlap(a, SIntRect{9, 0, 5, 5}));
    EXPECT_FALSE(rectsOverlap(a, SIntRect{0, -5, 5, 5}));
    SIntRect common = intersectRects(a, SIntRect{5, -2, 10, 4});
    EXPECT_EQ(common.x, 5);
    EXPECT_EQ(common.y, 0);
    EXPECT_EQ(common.width, 5);
    EXPECT_EQ(common.height, 2);
    SIntRect none = intersectRects(a, SIntRect{20, 20, 5, 5});
    EXPECT_EQ(none.x + none.y + none.width + none.height, 0);
    EXPECT_EQ(none.x, 0);
}

}  // namespace
}  // namespace peru
