// Tests of the scan of an RGBA image: row order, regions, moves and planes.
#include "peru/gui/format/rgba_image_scan.h"

#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/format/rgba_image.h"
#include "peru/object_error.h"

namespace peru::gui {
namespace rgba_image_scan_test {
namespace {

// Reads a small numbered picture through CRGBAImageScan and checks which rows come out, in which
// order, and which requests are refused. All three colours of the format share the same eight
// bits, so a pixel is one byte and its value tells its stored place. A scan starts before its
// first row, at index -1, and needs next() or skip() before a row is read.
const CRGBAPixelFormat kGrey(8, 8, 0, 8, 0, 8, 0, 0, 0);

// A 4 x 4 image of one byte per pixel whose pixel (x, y) holds 10 y + x.
P<CRGBAImage> numberedImage() {
    auto image = newObject<CRGBAImage>(SImageSize{4, 4}, kGrey);
    // Stepping by y * 4 relies on a stride equal to the width, without padding.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image->getFirstRow()[y * 4 + x] = uint8_t(10 * y + x);
    return image;
}

std::vector<uint8_t> readAll(IImageScan& scan) {
    std::vector<uint8_t> bytes;
    while (scan.next())
        bytes.insert(bytes.end(), scan.getRow(0), scan.getRow(0) + scan.getRowBytes(0));
    return bytes;
}

TEST(CRGBAImageScanTest, RegionRowsFollowTheStride) {
    auto image = numberedImage();
    SIntRect region{1, 2, 2, 2};
    CRGBAImageScan scan(image.get(), &region);
    EXPECT_EQ(readAll(scan), (std::vector<uint8_t>{21, 22, 31, 32}));
    // The index counts from the top of the region: the last row read is image row 3 but region row
    // 1.
    EXPECT_EQ(scan.getRowIndex(), 1);

    // After the flip, row y shows stored row 3 - y. The region's rows 2 and 3 are thus stored rows
    // 1 and 0, giving 11, 12 and then 1, 2.
    image->flipVertically();
    CRGBAImageScan flipped(image.get(), &region);
    EXPECT_EQ(readAll(flipped), (std::vector<uint8_t>{11, 12, 1, 2}));
    CRGBAImageScan whole(image.get(), nullptr);
    EXPECT_EQ(readAll(whole).front(), 30);
}

TEST(CRGBAImageScanTest, SkipStopsOnTheLastRowAndRewindStartsAgain) {
    auto image = numberedImage();
    CRGBAImageScan scan(image.get(), nullptr);
    EXPECT_EQ(scan.getRowIndex(), -1);
    // From -1, four steps reach row 3; the other six are dropped.
    EXPECT_EQ(scan.skip(10), 4);
    EXPECT_EQ(scan.getRowIndex(), 3);
    EXPECT_EQ(scan.getRow(0)[0], 30);
    EXPECT_FALSE(scan.next());
    EXPECT_EQ(scan.getRowIndex(), 3);
    EXPECT_EQ(scan.skip(1), 0);
    scan.rewind();
    EXPECT_EQ(scan.getRowIndex(), -1);
    EXPECT_TRUE(scan.next());
    EXPECT_EQ(scan.getRow(0)[0], 0);
}

TEST(CRGBAImageScanTest, RefusesOtherPlanesAndRegionsOutsideTheImage) {
    auto image = numberedImage();
    CRGBAImageScan scan(image.get(), nullptr);
    EXPECT_THROW(scan.getRow(1), CInvalidArgError);
    EXPECT_THROW(scan.getRowBytes(-1), CInvalidArgError);
    // Each entry breaks one bound: negative x, right edge 3 + 2 = 5 past width 4, height 5 over 4,
    // and negative width.
    const SIntRect outside[] = {{-1, 0, 2, 2}, {3, 0, 2, 1}, {0, 0, 4, 5}, {0, 0, -1, 1}};
    for (const auto& region : outside)
        EXPECT_THROW(CRGBAImageScan(image.get(), &region), CInvalidArgError)
            << region.x << "," << region.y << "," << region.width << "," << region.height;
}

}  // namespace
}  // namespace rgba_image_scan_test
}  // namespace peru::gui
