// Tests of the row blenders: the copy, both blends, opacity clamping and the
// early stop when the scan runs out of rows.
#include "peru/gui/scan_row_blenders.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/format/rgba_image.h"
#include "peru/gui/format/rgba_image_scan.h"
#include "peru/gui/opacity_factor_table.h"

namespace peru::gui {
namespace {

const CRGBAPixelFormat kBlendBGRA(32, 8, 16, 8, 8, 8, 0, 8, 24);

using Pixel = std::vector<uint8_t>;  // B, G, R, A

// A scan over `pixels`, one row of `width` pixels after another.
P<IImageScan> scanOfPixels(int32_t width, int32_t height, const std::vector<Pixel>& pixels) {
    auto image = newObject<CRGBAImage>(SImageSize{width, height}, kBlendBGRA, width * 4);
    uint8_t* out = image->getFirstRow();
    for (const Pixel& pixel : pixels)
        out = std::copy(pixel.begin(), pixel.end(), out);
    return newObject<CRGBAImageScan>(image.get(), nullptr);
}

TEST(COpacityFactorTableTest, HoldsSixteenSixteenWeights) {
    const auto& factor = COpacityFactorTable::get();
    EXPECT_EQ(factor[0], 1u);
    EXPECT_EQ(factor[128], 32897u);
    EXPECT_EQ(factor[255], 65537u);
}

TEST(COpacityFactorTableTest, ClampsOpacity) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double cases[][2] = {{-0.5, 0.0},
                               {0.25, 0.25},
                               {1.5, 1.0},
                               {nan, 0.0},
                               {std::numeric_limits<double>::infinity(), 1.0}};
    for (const auto& c : cases)
        EXPECT_EQ(clampOpacity(c[0]), c[1]) << c[0];
}

// One source pixel over one destination pixel through `blendScanRows`.
TEST(BlendScanRowsTest, OnePixelResults) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Pixel source, dest;
        double opacity;
        bool destOpaque, copyAllowed;
        Pixel expected;
    };
    const Case cases[] = {
        // The copy keeps every byte, alpha too; without the flag it blends.
        {{1, 2, 3, 4}, {9, 9, 9, 9}, 1.0, true, true, {1, 2, 3, 4}},
        {{1, 2, 3, 4}, {9, 9, 9, 255}, 1.0, true, false, {8, 8, 8, 255}},
        // Over an opaque destination alpha 255 and 0 give source and destination exactly.
        {{10, 20, 30, 255}, {200, 100, 50, 255}, 1.0, true, false, {10, 20, 30, 255}},
        {{10, 20, 30, 0}, {200, 100, 50, 255}, 1.0, true, false, {200, 100, 50, 255}},
        {{200, 0, 100, 255}, {0, 200, 100, 255}, 0.5, true, false, {99, 100, 100, 255}},
        // Out-of-range opacities clamp: above 1 is 1 (and may copy), NaN is 0.
        {{10, 20, 30, 255}, {200, 100, 50, 255}, 7.0, true, false, {10, 20, 30, 255}},
        {{1, 2, 3, 4}, {9, 9, 9, 9}, 1.5, true, true, {1, 2, 3, 4}},
        {{10, 20, 30, 255}, {200, 100, 50, 255}, nan, true, false, {200, 100, 50, 255}},
        {{10, 20, 30, 255}, {200, 100, 50, 255}, -3.0, false, false, {200, 100, 50, 255}},
        // Over alpha: transparent over transparent leaves alpha 1.
        {{0, 0, 0, 0}, {0, 0, 0, 0}, 1.0, false, false, {0, 0, 0, 1}},
        {{10, 20, 30, 255}, {200, 100, 50, 0}, 1.0, false, false, {10, 20, 30, 255}},
        {{200, 100, 50, 128}, {0, 0, 0, 0}, 1.0, false, false, {100, 50, 25, 129}},
        {{200, 100, 50, 128}, {100, 100, 100, 255}, 1.0, false, false, {150, 100, 74, 255}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        auto scan = scanOfPixels(1, 1, {c.source});
        Pixel dest = c.dest;
        EXPECT_TRUE(
            blendScanRows(dest.data(), 4, *scan, 0, 1, 1, c.opacity, c.destOpaque, c.copyAllowed))
            << i;
        EXPECT_EQ(dest, c.expected) << "case " << i;
    }
}

// Every source alpha and a spread of colours and destination alphas, at
// opacities that do and do not scale exactly in 16.16 fixed point, against
// the blend formulas written out with the weight table.
TEST(BlendScanRowsTest, WholeRowsMatchTheTableFormulas) {
    const uint32_t* factor = COpacityFactorTable::get().data();
    for (double opacity : {1.0, 0.5, 0.25, 0.3, 1.0 / 3.0, 0.77}) {
        for (bool destOpaque : {true, false}) {
            std::vector<Pixel> sources;
            Pixel dest;
            for (uint32_t a = 0; a < 256; ++a) {
                sources.push_back({uint8_t(a * 7), uint8_t(255 - a), uint8_t(a * 13), uint8_t(a)});
                Pixel under = {uint8_t(a * 3), uint8_t(a * 11), uint8_t(200 - a / 2),
                               uint8_t(destOpaque ? 255 : (a * 37) % 256)};
                dest.insert(dest.end(), under.begin(), under.end());
            }
            Pixel expected = dest;
            for (uint32_t x = 0; x < 256; ++x) {
                const Pixel& in = sources[x];
                uint8_t* out = &expected[x * 4];
                const uint32_t a = uint32_t(std::floor(opacity * in[3]));
                const uint32_t destWeight =
                    destOpaque ? factor[255 - a] : ((factor[255 - a] >> 2) * factor[out[3]]) >> 14;
                for (int k = 0; k < 3; ++k)
                    out[k] = uint8_t((factor[a] * in[k] + destWeight * out[k]) >> 16);
                out[3] = destOpaque ? 255 : uint8_t(255 - (((255 - a) * (255 - out[3])) >> 8));
            }
            auto scan = scanOfPixels(256, 1, sources);
            ASSERT_TRUE(
                blendScanRows(dest.data(), 256 * 4, *scan, 0, 256, 1, opacity, destOpaque, false));
            EXPECT_EQ(expected, dest) << opacity << (destOpaque ? " over opaque" : " over alpha");
        }
    }
}

// Rows start at the first column, follow the stride and stop with false when
// the scan has no more rows, keeping what was written.
TEST(BlendScanRowsTest, WalksRowsAndStopsAtTheScanEnd) {
    auto scan = scanOfPixels(
        3, 2, {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}, {5, 5, 5, 5}, {6, 6, 6, 6}});
    // Three destination rows of three pixels, a stride of 12 bytes plus a gap.
    std::vector<uint8_t> dest(3 * 16, 0xEE);
    EXPECT_FALSE(blendScanRows(dest.data(), 16, *scan, 1, 2, 3, 1.0, true, true));
    const std::vector<uint8_t> expectedRows[] = {
        {2, 2, 2, 2, 3, 3, 3, 3, 0xEE}, {5, 5, 5, 5, 6, 6, 6, 6, 0xEE}, {0xEE, 0xEE}};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(std::vector<uint8_t>(dest.begin() + row * 16,
                                       dest.begin() + row * 16 + expectedRows[row].size()),
                  expectedRows[row])
            << row;
}

}  // namespace
}  // namespace peru::gui
