// Tests of RGBA pixel formats: description text and comparison.
#include "peru/gui/format/rgba_pixel_format.h"

#include <gtest/gtest.h>

#include "peru/object_error.h"
#include "peru/string.h"
#include "support/string_printer.h"

namespace peru::gui {
namespace {

// Pins the text and the equality of CRGBAPixelFormat. The description has a space after "r:" but
// none after "g:", "b:" and "a:", and other tests build their expected error texts from it.
TEST(CRGBAPixelFormatTest, DescriptionKeepsItsExactSpacing) {
    CRGBAPixelFormat bgra(32, 8, 16, 8, 8, 8, 0, 8, 24);
    EXPECT_EQ(bgra.getDescription(),
              String("RGBA pixel format (bpp: 32, r: 8 bits at 16, g:8 bits at 8, b:8 bits at 0, "
                     "a:8 bits at 24)"));
}

TEST(CRGBAPixelFormatTest, EqualsComparesEveryField) {
    CRGBAPixelFormat rgba(32, 8, 0, 8, 8, 8, 16, 8, 24);
    // Both arrays run red, green, blue, alpha, the order that the channel index also uses; channel
    // 2 is blue.
    const int32_t bits[4] = {8, 8, 8, 8};
    const int32_t offsets[4] = {0, 8, 16, 24};
    CRGBAPixelFormat same(32, bits, offsets);
    // The cast selects the constructor taking the interface instead of the class's own copy
    // constructor.
    CRGBAPixelFormat copy(static_cast<const IRGBAPixelFormat&>(rgba));
    EXPECT_TRUE(rgba.equals(&same));
    EXPECT_TRUE(rgba.equals(&copy));
    EXPECT_EQ(copy.getChannelOffset(2), 16);
    // The differences are, in turn, bits per pixel, red and blue offsets swapped, alpha bits and
    // red bits.
    CRGBAPixelFormat others[] = {{24, 8, 0, 8, 8, 8, 16, 8, 24},
                                 {32, 8, 16, 8, 8, 8, 0, 8, 24},
                                 {32, 8, 0, 8, 8, 8, 16, 0, 24},
                                 {32, 5, 0, 8, 8, 8, 16, 8, 24}};
    for (auto& other : others)
        EXPECT_FALSE(rgba.equals(&other)) << utf8Of(other.getDescription());
    // Null compares as unequal rather than raising an error.
    EXPECT_FALSE(rgba.equals(nullptr));
    EXPECT_THROW(rgba.getChannelBits(4), CInvalidArgError);
}

}  // namespace
}  // namespace peru::gui
