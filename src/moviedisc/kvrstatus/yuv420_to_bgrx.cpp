// moviedisc/kvrstatus/yuv420_to_bgrx.cpp: one picture a second at most, so plain integer
// arithmetic.
#include "moviedisc/kvrstatus/yuv420_to_bgrx.h"

#include <algorithm>
#include <cstddef>

namespace moviedisc::kvrstatus {

namespace {

// Converts planar YUV to 32-bit pixels in integers: the colour sums are scaled by 256, and this
// helper shifts them back and limits them to 0..255.
uint8_t clamped(int value) { return uint8_t(std::clamp(value >> 8, 0, 255)); }

}  // namespace

void yuv420ToBgrx(const SYuv420Planes& planes, int32_t width, int32_t height, uint8_t* bgrx) {
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* lumaLine = planes.data[0] + ptrdiff_t(y) * planes.lineDelta[0];
        const uint8_t* uLine = planes.data[1] + ptrdiff_t(y / 2) * planes.lineDelta[1];
        const uint8_t* vLine = planes.data[2] + ptrdiff_t(y / 2) * planes.lineDelta[2];
        uint8_t* out = bgrx + ptrdiff_t(y) * width * 4;
        for (int32_t x = 0; x < width; ++x, out += 4) {
            // Adding 128, half of 256, makes the later shift round. With neutral chroma, 16 gives
            // 128 >> 8 = 0 and 235 gives 65390 >> 8 = 255.
            const int c = 298 * (lumaLine[x] - 16) + 128;
            const int d = uLine[x / 2] - 128;
            const int e = vLine[x / 2] - 128;
            out[0] = clamped(c + 516 * d);
            out[1] = clamped(c - 100 * d - 208 * e);
            out[2] = clamped(c + 409 * e);
            out[3] = 255;
        }
    }
}

}  // namespace moviedisc::kvrstatus
