// Tests of the scaling image scan: pass-through, the fixed-point results,
// row stepping, conversion of other formats, and a check against ImageMagick.
#include "peru/gui/scaling_image_scan.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/gui/format/rgba_image.h"
#include "peru/gui/format/rgba_image_scan.h"
#include "peru/object_error.h"

namespace peru::gui {
namespace {

const CRGBAPixelFormat kScalingRGBA(32, 8, 0, 8, 8, 8, 16, 8, 24);
const CRGBAPixelFormat kScalingGrey(8, 8, 0, 8, 0, 8, 0, 0, 0);

// An image of `format` whose bytes are `bytes`, row after row.
P<IImageScan> scanOfBytes(const IRGBAPixelFormat& format, int32_t width, int32_t height,
                          const std::vector<uint8_t>& bytes) {
    auto image = newObject<CRGBAImage>(SImageSize{width, height}, format, 0);
    const int32_t rowBytes = width * format.getBitsPerPixel() / 8;
    for (int32_t y = 0; y < height; ++y)
        std::copy(bytes.begin() + y * rowBytes, bytes.begin() + (y + 1) * rowBytes,
                  image->getFirstRow() + int64_t(y) * image->getStride());
    return newObject<CRGBAImageScan>(image.get(), nullptr);
}

// A 32-bit image whose four bytes of each pixel all hold one value.
P<IImageScan> scanOfValues(int32_t width, int32_t height, const std::vector<uint8_t>& values) {
    std::vector<uint8_t> bytes;
    for (uint8_t value : values)
        bytes.insert(bytes.end(), 4, value);
    return scanOfBytes(kScalingRGBA, width, height, bytes);
}

// The first byte of every pixel of every row of the scan.
std::vector<uint8_t> readScan(IImageScan& scan, int32_t bytesPerPixel) {
    std::vector<uint8_t> values;
    while (scan.next()) {
        const uint8_t* row = scan.getRow(0);
        for (int32_t i = 0; i < scan.getRowBytes(0); i += bytesPerPixel)
            values.push_back(row[i]);
    }
    return values;
}

TEST(CScalingImageScanTest, SameSizePassesThrough) {
    auto source = scanOfValues(2, 2, {1, 2, 3, 4});
    CScalingImageScan scan(source.get(), 2, 2);
    EXPECT_FALSE(scan.isScaling());
    EXPECT_EQ(scan.getPixelFormat().get(), source->getPixelFormat().get());
    ASSERT_TRUE(scan.next());
    EXPECT_EQ(scan.getRow(0), source->getRow(0));
    EXPECT_EQ(scan.getRowIndex(), 0);
}

TEST(CScalingImageScanTest, FixedPointResults) {
    struct Case {
        int32_t sourceWidth, sourceHeight;
        std::vector<uint8_t> source;
        int32_t width, height;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        // Middle row and column at weight 1024; corners keep the source.
        {2, 2, {0, 100, 200, 41}, 3, 3, {0, 50, 100, 100, 85, 70, 200, 120, 41}},
        // One pixel wide: vertical interpolation only, every row uniform.
        {1, 2, {10, 30}, 3, 3, {10, 10, 10, 20, 20, 20, 30, 30, 30}},
        // Shrinking picks the ends and blends between them.
        {4, 1, {0, 90, 180, 255}, 2, 1, {0, 255}},
        {3, 1, {0, 100, 200}, 5, 1, {0, 50, 100, 150, 200}},
        // One output column takes the first source column.
        {3, 2, {7, 8, 9, 17, 18, 19}, 1, 3, {7, 12, 17}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        auto source = scanOfValues(c.sourceWidth, c.sourceHeight, c.source);
        CScalingImageScan scan(source.get(), c.width, c.height);
        EXPECT_TRUE(scan.isScaling()) << i;
        EXPECT_EQ(scan.getRowBytes(0), c.width * 4) << i;
        EXPECT_EQ(readScan(scan, 4), c.expected) << "case " << i;
    }
}

TEST(CScalingImageScanTest, ChannelsStayApart) {
    auto source = scanOfBytes(kScalingRGBA, 2, 1, {0, 10, 20, 255, 100, 110, 120, 0});
    CScalingImageScan scan(source.get(), 3, 1);
    ASSERT_TRUE(scan.next());
    const uint8_t* row = scan.getRow(0);
    EXPECT_EQ(std::vector<uint8_t>(row, row + 12),
              (std::vector<uint8_t>{0, 10, 20, 255, 50, 60, 70, 127, 100, 110, 120, 0}));
}

TEST(CScalingImageScanTest, StepsRewindsAndRejectsOtherPlanes) {
    auto source = scanOfValues(1, 2, {10, 30});
    CScalingImageScan scan(source.get(), 2, 3);
    EXPECT_EQ(scan.getRowIndex(), -1);
    EXPECT_EQ(scan.getRegion().width, 2);
    EXPECT_EQ(scan.getRegion().height, 3);
    EXPECT_EQ(scan.skip(-2), 0);
    EXPECT_EQ(scan.skip(2), 2);
    EXPECT_EQ(scan.getRow(0)[0], 20);
    // More than is left stops at the height; nothing further.
    EXPECT_EQ(scan.skip(10), 2);
    EXPECT_EQ(scan.getRowIndex(), 3);
    EXPECT_FALSE(scan.next());
    // A row going back re-reads the source from its start.
    scan.rewind();
    EXPECT_EQ(scan.getRowIndex(), -1);
    ASSERT_TRUE(scan.next());
    EXPECT_EQ(scan.getRow(0)[0], 10);
    EXPECT_THROW(scan.getRow(1), CInvalidArgError);
    EXPECT_THROW(scan.getRowBytes(1), CInvalidArgError);
}

TEST(CScalingImageScanTest, OtherFormatsAreConvertedToBytes) {
    auto source = scanOfBytes(kScalingGrey, 2, 1, {0, 200});
    CScalingImageScan scan(source.get(), 3, 1);
    auto* format = query<IRGBAPixelFormat>(scan.getPixelFormat().get());
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->getBitsPerPixel(), 24);
    EXPECT_EQ(format->getAlphaBits(), 0);
    ASSERT_TRUE(scan.next());
    const uint8_t* row = scan.getRow(0);
    EXPECT_EQ(std::vector<uint8_t>(row, row + 9),
              (std::vector<uint8_t>{0, 0, 0, 100, 100, 100, 200, 200, 200}));
}

// ImageMagick's bilinear interpolation at the same corner-aligned positions
// judges a larger picture, within 2 levels per channel.
TEST(CScalingImageScanTest, AgreesWithImageMagickBilinear) {
    if (std::system("convert -version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick is not installed";
    const int32_t w = 13, h = 9, W = 31, H = 20;
    std::vector<uint8_t> bytes;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            bytes.push_back(uint8_t((x * 37 + y * 11) % 256));
            bytes.push_back(uint8_t((x * x * 5 + y * 23) % 256));
            bytes.push_back(uint8_t((y * y * 29 + x) % 256));
        }
    const std::string dir = ::testing::TempDir();
    const std::string in = dir + "scaling_source.ppm", out = dir + "scaling_reference.rgb";
    {
        std::ofstream file(in, std::ios::binary);
        file << "P6\n" << w << " " << h << "\n255\n";
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    const std::string command =
        "convert -size " + std::to_string(W) + "x" + std::to_string(H) + " xc:black '" + in +
        "' -interpolate Bilinear -fx 'v.p{i*(v.w-1)/(w-1),j*(v.h-1)/(h-1)}' -depth 8 'rgb:" + out +
        "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream file(out, std::ios::binary);
    std::vector<uint8_t> reference((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
    ASSERT_EQ(reference.size(), size_t(W * H * 3));

    // 24-bit RGB is a byte format: read as it is.
    auto source = scanOfBytes(CRGBAPixelFormat(24, 8, 0, 8, 8, 8, 16, 0, 0), w, h, bytes);
    CScalingImageScan scan(source.get(), W, H);
    int32_t worst = 0;
    for (int32_t y = 0; scan.next(); ++y) {
        const uint8_t* row = scan.getRow(0);
        for (int32_t i = 0; i < W * 3; ++i)
            worst = std::max(worst, std::abs(int32_t(row[i]) - reference[y * W * 3 + i]));
    }
    EXPECT_LE(worst, 2);
    std::remove(in.c_str());
    std::remove(out.c_str());
}

}  // namespace
}  // namespace peru::gui
