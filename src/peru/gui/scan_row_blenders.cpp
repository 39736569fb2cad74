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
