// The engine picture as a toolkit image: BGRX bytes into RGB, rows taken at
// their stride, and a missing buffer as a black picture of the asked size.
#include "med/media/wx_movie_disc_image.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(CWXMovieDiscImageTest, ReadsBlueGreenRedAndDropsTheFourthByte) {
    const uint8_t pixel[] = {10, 20, 30, 255};
    med::CWXMovieDiscImage image(pixel, 1, 1, 4);
    ASSERT_EQ(1, image.getWidth());
    EXPECT_EQ(30, image.getImage().GetRed(0, 0));
    EXPECT_EQ(20, image.getImage().GetGreen(0, 0));
    EXPECT_EQ(10, image.getImage().GetBlue(0, 0));
}

TEST(CWXMovieDiscImageTest, SkipsThePaddingAtTheEndOfEachRow) {
    // Two rows of two pixels, each row padded to 12 bytes with 0xEE.
    std::vector<uint8_t> rows = {1, 2, 3, 0, 4, 5, 6, 0, 0xEE, 0xEE, 0xEE, 0xEE,
                                 7, 8, 9, 0, 10, 11, 12, 0, 0xEE, 0xEE, 0xEE, 0xEE};
    med::CWXMovieDiscImage image(rows.data(), 2, 2, 12);
    EXPECT_EQ(3, image.getImage().GetRed(0, 0));
    EXPECT_EQ(6, image.getImage().GetRed(1, 0));
    EXPECT_EQ(9, image.getImage().GetRed(0, 1));
    EXPECT_EQ(10, image.getImage().GetBlue(1, 1));
}

TEST(CWXMovieDiscImageTest, ANullBufferGivesABlackPictureOfTheAskedSize) {
    med::CWXMovieDiscImage image(nullptr, 5, 3, 20);
    ASSERT_EQ(5, image.getWidth());
    ASSERT_EQ(3, image.getHeight());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(0, image.getImage().GetRed(x, y) + image.getImage().GetGreen(x, y) +
                             image.getImage().GetBlue(x, y))
                << "at " << x << "," << y;
}

}  // namespace
