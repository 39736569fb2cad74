// kvr2/common/yuv_to_rgb.cpp: fixed-point BT.601 conversions. The 4:2:0 path
// works with 13 fraction bits, the 4:2:2 path with 8, as the plug-ins expect.
#include "kvr2/common/yuv_to_rgb.h"

namespace kvr2::common {

namespace {

// Converts studio-range YUV samples to opaque 32-bit RGB in integer arithmetic. The entry for
// separate 4:2:0 planes forwards to the strided one with a chroma step of 1; packed 4:2:2 has its
// own loop and coefficients. Both loops end in the same packing step, which limits each channel to
// 0..255 first, because an unclamped value would spill into the bits of its neighbours.
inline uint32_t clampChannel(int32_t value) {
    value = value < 0 ? 0 : value;
    return static_cast<uint32_t>(value > 255 ? 255 : value);
}

inline uint32_t packRGB(int32_t r, int32_t g, int32_t b) {
    return 0xFF000000u | clampChannel(r) << 16 | clampChannel(g) << 8 | clampChannel(b);
}

}  // namespace

bool convertYUV420ToRGB(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int32_t width,
                        int32_t height, uint32_t* target) {
    return convertYUV420ToRGBStrided(y, cb, cr, 1, width, height, target);
}

bool convertYUV420ToRGBStrided(const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                               int32_t chromaStep, int32_t width, int32_t height,
                               uint32_t* target) {
    if (!y || !cb || !cr || !target || width <= 0 || height <= 0 || width % 2 != 0 ||
        height % 2 != 0)
        return false;
    // Chroma rows are taken as packed: at width 6 a row is 3 bytes with step 1 and 6 bytes with
    // step 2.
    const int64_t chromaStride = static_cast<int64_t>(width / 2) * chromaStep;
    // One chroma sample serves a 2 x 2 block: its terms are computed once.
    for (int32_t row = 0; row < height; row += 2) {
        const uint8_t* luma0 = y + static_cast<int64_t>(row) * width;
        const uint8_t* luma1 = luma0 + width;
        const uint8_t* cbRow = cb + static_cast<int64_t>(row / 2) * chromaStride;
        const uint8_t* crRow = cr + static_cast<int64_t>(row / 2) * chromaStride;
        uint32_t* out0 = target + static_cast<int64_t>(row) * width;
        uint32_t* out1 = out0 + width;
        for (int32_t x = 0; x < width; x += 2) {
            const int32_t u = cbRow[(x / 2) * chromaStep];
            const int32_t v = crRow[(x / 2) * chromaStep];
            // The constants fold the chroma offset of 128 into the products: 13074 * 128 =
            // 1673472, so v = 128 adds no red.
            const int32_t red = 13074 * v - 1673472;
            const int32_t green = -3203 * u - 6660 * v + 1262464;
            const int32_t blue = 16531 * u - 2115968;
            const int32_t luma[4] = {luma0[x], luma0[x + 1], luma1[x], luma1[x + 1]};
            uint32_t* outs[4] = {out0 + x, out0 + x + 1, out1 + x, out1 + x + 1};
            for (int k = 0; k < 4; ++k) {
                // 152560 is 9535 * 16, so luma 16 gives 0. The shift by 13 drops the fraction
                // without rounding: luma 235 with neutral chroma gives 2088165 >> 13 = 254.
                const int32_t yy = 9535 * luma[k] - 152560;
                *outs[k] = packRGB((yy + red) >> 13, (yy + green) >> 13, (yy + blue) >> 13);
            }
        }
    }
    return true;
}

bool convertYUY2ToRGB(const uint8_t* pixels, int32_t width, int32_t height, uint32_t* target) {
    if (!pixels || !target || width <= 0 || height <= 0 || width % 2 != 0)
        return false;
    // An even width makes the product even, so an odd height loses nothing: 4 x 3 pixels are 6
    // groups.
    const int64_t groups = static_cast<int64_t>(width) * height / 2;
    for (int64_t i = 0; i < groups; ++i) {
        const uint8_t* group = pixels + i * 4;
        const int32_t d = group[1] - 128;
        const int32_t e = group[3] - 128;
        for (int32_t half = 0; half < 2; ++half) {
            // The 128 added before the shift by 8 rounds to nearest: Y 235 with neutral chroma
            // gives 65390 >> 8 = 255. Y 81, Cb 90, Cr 240 gives blue -110 >> 8 = -1, which the
            // clamp turns into 0.
            const int32_t c = 298 * (group[half * 2] - 16);
            target[i * 2 + half] = packRGB((c + 409 * e + 128) >> 8,
                                           (c - 100 * d - 208 * e + 128) >> 8,
                                           (c + 516 * d + 128) >> 8);
        }
    }
    return true;
}

}  // namespace kvr2::common
