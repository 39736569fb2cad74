// kvr2/common/yuv_to_rgb.cpp: fixed-point BT.601 conversions. The 4:2:0 path
// works with 13 fraction bits, the 4:2:2 path with 8, as the plug-ins expect.
#include "kvr2/common/yuv_to_rgb.h"

namespace kvr2::common {

namespace {

inline uint32_t clampChannel(int32_t value) {
    return value < 0 ? 0u : value > 255 ? 255u : static_cast<uint32_t>(value);
}

inline uint32_t packRGB(int32_t r, int32_t g, int32_t b) {
    return 0xFF000000u | clampChannel(r) << 16 | clampChannel(g) << 8 | clampChannel(b);
}

}  // namespace

bool convertYUV420ToRGB(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int32_t width,
                        int32_t height, uint32_t* target) {
    if (!y || !cb || !cr || !target || width <= 0 || height <= 0 || width % 2 != 0 ||
        height % 2 != 0)
        return false;
    const int32_t chromaWidth = width / 2;
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* luma = y + static_cast<int64_t>(row) * width;
        const uint8_t* cbRow = cb + static_cast<int64_t>(row / 2) * chromaWidth;
        const uint8_t* crRow = cr + static_cast<int64_t>(row / 2) * chromaWidth;
        uint32_t* out = target + static_cast<int64_t>(row) * width;
        for (int32_t x = 0; x < width; ++x) {
            const int32_t u = cbRow[x / 2];
            const int32_t v = crRow[x / 2];
            const int32_t yy = 9535 * luma[x] - 152560;
            out[x] = packRGB((yy + 13074 * v - 1673472) >> 13,
                             (yy - 3203 * u - 6660 * v + 1262464) >> 13,
                             (yy + 16531 * u - 2115968) >> 13);
        }
    }
    return true;
}

bool convertYUY2ToRGB(const uint8_t* pixels, int32_t width, int32_t height, uint32_t* target) {
    if (!pixels || !target || width <= 0 || height <= 0 || width % 2 != 0)
        return false;
    const int64_t groups = static_cast<int64_t>(width) * height / 2;
    for (int64_t i = 0; i < groups; ++i) {
        const uint8_t* group = pixels + i * 4;
        const int32_t d = group[1] - 128;
        const int32_t e = group[3] - 128;
        for (int32_t half = 0; half < 2; ++half) {
            const int32_t c = 298 * (group[half * 2] - 16);
            target[i * 2 + half] = packRGB((c + 409 * e + 128) >> 8,
                                           (c - 100 * d - 208 * e + 128) >> 8,
                                           (c + 516 * d + 128) >> 8);
        }
    }
    return true;
}

}  // namespace kvr2::common
