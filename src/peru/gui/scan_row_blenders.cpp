// peru/gui/scan_row_blenders.cpp: the copy and the two blends, in 16.16
// fixed point from the opacity factor table.
#include "peru/gui/scan_row_blenders.h"

#include <cmath>
#include <cstring>

#include "peru/gui/format/i_image_scan.h"
#include "peru/gui/opacity_factor_table.h"

namespace peru::gui {
namespace {

constexpr int32_t kBytesPerPixel = 4;

// Runs `writeRow(dest, sourceRow)` over `height` rows of the scan.
template <typename RowWriter>
bool forEachScanRow(uint8_t* dest, int32_t destStride, IImageScan& scan, int32_t firstColumn,
                    int32_t height, RowWriter writeRow) {
    for (int32_t row = 0; row < height; ++row) {
        if (!scan.next())
            return false;
        const uint8_t* source = scan.getRow(0);
        if (!source)
            return false;
        writeRow(dest, source + int64_t(firstColumn) * kBytesPerPixel);
        dest += destStride;
    }
    return true;
}

// The source alpha scaled by the opacity; `opacity` is already clamped.
struct SAlphaScale {
    explicit SAlphaScale(double opacity) : opacity(opacity), whole(opacity == 1.0) {}
    uint32_t operator()(uint32_t sourceAlpha) const {
        return whole ? sourceAlpha : uint32_t(std::floor(opacity * sourceAlpha));
    }
    double opacity;
    bool whole;
};

// Runs `blendPixel(out, in, alpha, factors)` over every pixel, the source
// alpha already scaled by the clamped opacity.
template <typename PixelBlend>
bool blendPixels(uint8_t* dest, int32_t destStride, IImageScan& scan, int32_t firstColumn,
                 int32_t width, int32_t height, double opacity, PixelBlend blendPixel) {
    const uint32_t* factor = COpacityFactorTable::get().data();
    const SAlphaScale scaleAlpha(clampOpacity(opacity));
    return forEachScanRow(dest, destStride, scan, firstColumn, height,
                          [=](uint8_t* __restrict out, const uint8_t* __restrict in) {
                              for (int32_t x = 0; x < width; ++x, out += 4, in += 4)
                                  blendPixel(out, in, scaleAlpha(in[3]), factor);
                          });
}

// The opacity in 16.16 fixed point when (alpha x it) >> 16 gives
// floor(opacity x alpha) for every alpha, as the table of SAlphaScale does;
// 0 when no such value exists. The rows then blend without a table lookup,
// which lets the compiler vectorise them.
uint32_t exactFixedPointOpacity(double opacity) {
    const SAlphaScale scaleAlpha(opacity);
    const uint32_t guess = uint32_t(opacity * 65536.0);
    for (uint32_t candidate = guess; candidate <= guess + 1; ++candidate) {
        bool exact = true;
        for (uint32_t alpha = 0; alpha < 256 && exact; ++alpha)
            exact = ((alpha * candidate) >> 16) == scaleAlpha(alpha);
        if (exact)
            return candidate;
    }
    return 0;
}

// The opacity factor table's entry, computed: i x 65536 / 255 + 1.
inline uint32_t opacityWeightOf(uint32_t alpha) { return 257 * alpha + 1 + (alpha == 255 ? 1 : 0); }

// The per-pixel blends below, on whole 32-bit pixels with the alpha scaled
// in fixed point; the same results as the lambdas that use the tables.
template <typename RowBlend>
bool blendFixedPointRows(uint8_t* dest, int32_t destStride, IImageScan& scan, int32_t firstColumn,
                         int32_t width, int32_t height, uint32_t opacity, RowBlend blendRow) {
    return forEachScanRow(dest, destStride, scan, firstColumn, height,
                          [=](uint8_t* out, const uint8_t* in) {
                              blendRow(reinterpret_cast<uint32_t*>(out),
                                       reinterpret_cast<const uint32_t*>(in), width, opacity);
                          });
}

// The fuzz build's coverage hooks instrument the clones' run-time resolvers
// too, which run while the libraries are relocated, before the program's
// hooks are bound: that build keeps one plain version.
#if defined(__has_feature)
#if __has_feature(coverage_sanitizer)
#define LUMI_AVX2_CLONES
#endif
#endif
#ifndef LUMI_AVX2_CLONES
#define LUMI_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#endif

// Built for AVX2 as well: its 32-bit multiplies are what the rows need.
LUMI_AVX2_CLONES void
blendRowOverOpaque(uint32_t* __restrict out, const uint32_t* __restrict in, int32_t width,
                   uint32_t opacity) {
    for (int32_t x = 0; x < width; ++x) {
        const uint32_t source = in[x];
        const uint32_t dest = out[x];
        const uint32_t a = ((source >> 24) * opacity) >> 16;
        const uint32_t sourceWeight = opacityWeightOf(a);
        const uint32_t destWeight = opacityWeightOf(255 - a);
        const uint32_t blue = ((source & 0xFF) * sourceWeight + (dest & 0xFF) * destWeight) >> 16;
        const uint32_t green =
            ((source >> 8 & 0xFF) * sourceWeight + (dest >> 8 & 0xFF) * destWeight) >> 16;
        const uint32_t red =
            ((source >> 16 & 0xFF) * sourceWeight + (dest >> 16 & 0xFF) * destWeight) >> 16;
        const uint32_t result = 0xFF000000u | red << 16 | green << 8 | blue;
        out[x] = result;
    }
}

LUMI_AVX2_CLONES void
blendRowOverAlpha(uint32_t* __restrict out, const uint32_t* __restrict in, int32_t width,
                  uint32_t opacity) {
    for (int32_t x = 0; x < width; ++x) {
        const uint32_t source = in[x];
        const uint32_t dest = out[x];
        const uint32_t a = ((source >> 24) * opacity) >> 16;
        const uint32_t destAlpha = dest >> 24;
        const uint32_t sourceWeight = opacityWeightOf(a);
        const uint32_t destWeight =
            ((opacityWeightOf(255 - a) >> 2) * opacityWeightOf(destAlpha)) >> 14;
        const uint32_t alpha = 255 - (((255 - a) * (255 - destAlpha)) >> 8);
        const uint32_t blue =
            (((source & 0xFF) * sourceWeight + (dest & 0xFF) * destWeight) >> 16) & 0xFF;
        const uint32_t green =
            (((source >> 8 & 0xFF) * sourceWeight + (dest >> 8 & 0xFF) * destWeight) >> 16) & 0xFF;
        const uint32_t red =
            (((source >> 16 & 0xFF) * sourceWeight + (dest >> 16 & 0xFF) * destWeight) >> 16) &
            0xFF;
        const uint32_t result = alpha << 24 | red << 16 | green << 8 | blue;
        out[x] = result;
    }
}

}  // namespace

bool blendScanRows(uint8_t* dest, int32_t destStride, IImageScan& scan, int32_t firstColumn,
                   int32_t width, int32_t height, double opacity, bool destOpaque,
                   bool copyAllowed) {
    opacity = clampOpacity(opacity);
    if (copyAllowed && opacity == 1.0)
        return copyScanRows(dest, destStride, scan, firstColumn, width, height);
    if (destOpaque)
        return blendScanRowsOverOpaque(dest, destStride, scan, firstColumn, width, height, opacity);
    return blendScanRowsOverAlpha(dest, destStride, scan, firstColumn, width, height, opacity);
}

bool copyScanRows(uint8_t* dest, int32_t destStride, IImageScan& scan, int32_t firstColumn,
                  int32_t width, int32_t height) {
    const size_t rowBytes = width > 0 ? size_t(width) * kBytesPerPixel : 0;
    return forEachScanRow(
        dest, destStride, scan, firstColumn, height,
        [rowBytes](uint8_t* out, const uint8_t* in) { std::memcpy(out, in, rowBytes); });
}

bool blendScanRowsOverOpaque(uint8_t* dest, int32_t destStride, IImageScan& scan,
                             int32_t firstColumn, int32_t width, int32_t height, double opacity) {
    if (uint32_t fixedPoint = exactFixedPointOpacity(clampOpacity(opacity)))
        return blendFixedPointRows(dest, destStride, scan, firstColumn, width, height, fixedPoint,
                                   &blendRowOverOpaque);
    return blendPixels(dest, destStride, scan, firstColumn, width, height, opacity,
                       [](uint8_t* out, const uint8_t* in, uint32_t a, const uint32_t* factor) {
                           const uint32_t sourceWeight = factor[a];
                           const uint32_t destWeight = factor[255 - a];
                           for (int k = 0; k < 3; ++k)
                               out[k] = uint8_t((sourceWeight * in[k] + destWeight * out[k]) >> 16);
                           out[3] = 255;
                       });
}

bool blendScanRowsOverAlpha(uint8_t* dest, int32_t destStride, IImageScan& scan,
                            int32_t firstColumn, int32_t width, int32_t height, double opacity) {
    if (uint32_t fixedPoint = exactFixedPointOpacity(clampOpacity(opacity)))
        return blendFixedPointRows(dest, destStride, scan, firstColumn, width, height, fixedPoint,
                                   &blendRowOverAlpha);
    return blendPixels(dest, destStride, scan, firstColumn, width, height, opacity,
                       [](uint8_t* out, const uint8_t* in, uint32_t a, const uint32_t* factor) {
                           const uint32_t destAlpha = out[3];
                           const uint32_t sourceWeight = factor[a];
                           // The destination's share: what the source leaves, times its own alpha.
                           const uint32_t destWeight =
                               ((factor[255 - a] >> 2) * factor[destAlpha]) >> 14;
                           for (int k = 0; k < 3; ++k)
                               out[k] = uint8_t((sourceWeight * in[k] + destWeight * out[k]) >> 16);
                           out[3] = uint8_t(255 - (((255 - a) * (255 - destAlpha)) >> 8));
                       });
}

}  // namespace peru::gui
