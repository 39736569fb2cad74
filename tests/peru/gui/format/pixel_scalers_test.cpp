// Tests of the nearest-neighbour and bilinear scalers: positions, edges,
// bottom-up destinations, pictures wider than 32768 pixels, and the
// bilinear quality judged by ImageMagick's own resize (PSNR).
#include "peru/gui/format/pixel_scalers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace peru::gui {
namespace {

// One row of pixels whose value is their column; 4 bytes each.
std::vector<uint32_t> columns(int32_t width, int32_t height = 1) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            pixels[size_t(y) * size_t(width) + size_t(x)] = uint32_t(x);
    return pixels;
}

uint8_t* bytes(std::vector<uint32_t>& pixels) { return reinterpret_cast<uint8_t*>(pixels.data()); }

TEST(PixelScalersTest, NearestPicksSourceColumnsByTruncatedPositions) {
    struct SCase {
        int32_t sourceWidth;
        int32_t width;
        std::vector<uint32_t> expected;
    };
    const SCase cases[] = {
        {3, 5, {0, 0, 1, 1, 2}},  // step 32768
        {2, 4, {0, 0, 0, 0}},     // step 21845: the last position is 65535
        {5, 1, {0}},              // one pixel: step 0
        {4, 4, {0, 1, 2, 3}},     // equal sizes copy
        {4, 2, {0, 3}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        auto source = columns(c.sourceWidth);
        std::vector<uint32_t> dest(size_t(c.width) + 2, 0xEEEEEEEE);
        int32_t end = scaleNearest(bytes(source), c.sourceWidth, 1, c.sourceWidth * 4, bytes(dest),
                                   1, 0, c.width, 1, int32_t(dest.size()) * 4);
        EXPECT_EQ(end, 1 + c.width) << "case " << i;
        EXPECT_EQ(dest.front(), 0xEEEEEEEE) << "case " << i;
        EXPECT_EQ(dest.back(), 0xEEEEEEEE) << "case " << i;
        EXPECT_EQ(std::vector<uint32_t>(dest.begin() + 1, dest.end() - 1), c.expected)
            << "case " << i;
    }
}

TEST(PixelScalersTest, BothScalersWriteUpwardsWithNegativeDestinationStep) {
    // Source rows 0, 1, 2 hold 10, 20, 30; the base is the destination's last
    // row and the rectangle starts one row up from it.
    std::vector<uint32_t> source = {10, 20, 30};
    for (bool bilinear : {false, true}) {
        std::vector<uint32_t> dest(5, 0);
        uint8_t* last = bytes(dest) + 4 * 4;
        if (bilinear)
            scaleBilinear(bytes(source), 1, 3, 4, last, 0, 1, 1, 3, -4);
        else
            scaleNearest(bytes(source), 1, 3, 4, last, 0, 1, 1, 3, -4);
        EXPECT_EQ(dest, (std::vector<uint32_t>{0, 30, 20, 10, 0})) << bilinear;
    }
}

TEST(PixelScalersTest, NearestHandlesPicturesWiderThan32768Pixels) {
    const int32_t wide = 40000;
    auto source = columns(wide, 2);
    std::vector<uint32_t> copy(size_t(wide) * 2);
    scaleNearest(bytes(source), wide, 2, wide * 4, bytes(copy), 0, 0, wide, 2, wide * 4);
    EXPECT_EQ(copy, source);

    std::vector<uint32_t> three(3);
    scaleNearest(bytes(source), wide, 2, wide * 4, bytes(three), 0, 0, 3, 1, 12);
    EXPECT_EQ(three, (std::vector<uint32_t>{0, 19999, 39999}));

    // The same along the rows: 40000 rows to 2.
    std::vector<uint32_t> column(static_cast<size_t>(wide));
    for (int32_t y = 0; y < wide; ++y)
        column[size_t(y)] = uint32_t(y);
    std::vector<uint32_t> ends(2);
    scaleNearest(bytes(column), 1, wide, 4, bytes(ends), 0, 0, 1, 2, 4);
    EXPECT_EQ(ends, (std::vector<uint32_t>{0, 39999}));
}

// Bytes of a one-row source of grey levels, 4 equal bytes per pixel.
std::vector<uint32_t> greys(const std::vector<uint8_t>& levels) {
    std::vector<uint32_t> pixels;
    for (uint8_t level : levels)
        pixels.push_back(level * 0x01010101u);
    return pixels;
}

TEST(PixelScalersTest, BilinearMixesNeighboursAndEndsOnTheLastSourcePixels) {
    struct SCase {
        std::vector<uint8_t> source;
        int32_t width;
        std::vector<uint8_t> expected;
    };
    const SCase cases[] = {
        {{0, 254}, 3, {0, 127, 254}},
        {{100}, 4, {100, 100, 100, 100}},  // source width 1: the pixel itself
        {{0, 100, 200}, 2, {0, 200}},      // a reduction ends on the last pixel
        {{0, 40, 80, 120, 160}, 5, {0, 40, 80, 120, 160}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        auto source = greys(c.source);
        std::vector<uint32_t> dest(size_t(c.width));
        scaleBilinear(bytes(source), int32_t(source.size()), 1, int32_t(source.size()) * 4,
                      bytes(dest), 0, 0, c.width, 1, c.width * 4);
        EXPECT_EQ(dest, greys(c.expected)) << "case " << i;
    }
}

TEST(PixelScalersTest, BilinearMixesRowsAndReadsNoRowBeyondTheLast) {
    // Two rows, 0 and 200: three destination rows give 0, 100, 200. The
    // source block is exactly two rows long.
    auto source = greys({0, 0, 200, 200});
    std::vector<uint32_t> dest(6);
    scaleBilinear(bytes(source), 2, 2, 8, bytes(dest), 0, 0, 2, 3, 8);
    EXPECT_EQ(dest, greys({0, 0, 100, 100, 200, 200}));
}

TEST(PixelScalersTest, BilinearHandlesReductionsBeyond2048To1) {
    const int32_t wide = 40000;
    std::vector<uint32_t> source(static_cast<size_t>(wide));
    for (int32_t x = 0; x < wide; ++x)
        source[size_t(x)] = uint32_t(x * 255 / (wide - 1)) * 0x01010101u;
    std::vector<uint32_t> dest(5);
    scaleBilinear(bytes(source), wide, 1, wide * 4, bytes(dest), 0, 0, 5, 1, 20);
    const uint8_t expected[] = {0, 63, 127, 191, 255};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(int(dest[i] & 0xFF), expected[i], 1) << "column " << i;
}

// A smooth test picture in RGBA bytes.
std::vector<uint32_t> smoothPicture(int32_t width, int32_t height) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            double u = double(x) / width, v = double(y) / height;
            auto channel = [](double value) {
                return uint32_t(std::lround(127.5 + 127.5 * value));
            };
            uint32_t r = channel(std::sin(6.0 * u + 2.0 * v));
            uint32_t g = channel(std::cos(4.0 * v - 3.0 * u));
            uint32_t b = channel(std::sin(5.0 * u * v + 1.0));
            pixels[size_t(y) * size_t(width) + size_t(x)] = r | g << 8 | b << 16 | 0xFF000000u;
        }
    return pixels;
}

void writePPM(const std::string& path, const std::vector<uint32_t>& pixels, int32_t width,
              int32_t height) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (uint32_t p : pixels) {
        const char rgb[3] = {char(p & 0xFF), char(p >> 8 & 0xFF), char(p >> 16 & 0xFF)};
        out.write(rgb, 3);
    }
}

// Our bilinear scaling against ImageMagick's resize with its triangle
// (bilinear) filter. The two place pixel centres slightly differently, so
// they are not byte-equal; on a smooth picture they agree well above 30 dB.
TEST(PixelScalersTest, BilinearMatchesImageMagickResizeAbove30dB) {
    lumi_test::CTempFolder folder;
    const int32_t width = 200, height = 150;
    auto picture = smoothPicture(width, height);
    writePPM(folder.path("in.ppm"), picture, width, height);
    struct SSize {
        int32_t width, height;
    };
    for (SSize size : {SSize{500, 375}, SSize{80, 60}}) {
        std::vector<uint32_t> ours(size_t(size.width) * size_t(size.height));
        scaleBilinear(bytes(picture), width, height, width * 4, bytes(ours), 0, 0, size.width,
                      size.height, size.width * 4);
        writePPM(folder.path("ours.ppm"), ours, size.width, size.height);
        std::string geometry = std::to_string(size.width) + "x" + std::to_string(size.height);
        ASSERT_EQ(lumi_test::run("convert '" + folder.path("in.ppm") +
                                 "' -filter Triangle -resize " + geometry + "! '" +
                                 folder.path("ref.ppm") + "'"),
                  0);
        auto result = lumi_test::runTool("compare -metric PSNR '" + folder.path("ours.ppm") +
                                         "' '" + folder.path("ref.ppm") + "' null: 2>&1");
        double psnr = std::atof(result.output.c_str());
        EXPECT_GT(psnr, 30.0) << geometry << ": " << result.output;
    }
}

}  // namespace
}  // namespace peru::gui
