// peru/gui/format/pixel_scalers.cpp: fixed-point walks over the source.
// Steps and positions are 64-bit: a 16.16 position of a picture 32768 pixels
// wide no longer fits 32 bits, nor does a 12.20 step of a 2048:1 reduction.
#include "peru/gui/format/pixel_scalers.h"

#include <cstddef>
#include <cstring>

namespace peru::gui {

namespace {

// (source size - 1) in `fractionBits` fixed point spread over (size - 1)
// destination steps; 0 for a destination of one pixel.
int64_t stepOf(int32_t sourceSize, int32_t size, int fractionBits) {
    // One destination pixel has no steps to spread over; this also keeps the division below from
    // dividing by zero.
    if (size <= 1)
        return 0;
    // From 4 pixels to 7 with 16 bits: 3 * 65536 / 6 = 32768, half a source pixel a step. The
    // division rounds down, so the accumulated position never passes the last source pixel.
    return ((int64_t(sourceSize) << fractionBits) - (int64_t(1) << fractionBits)) / (size - 1);
}

uint8_t* rowAt(uint8_t* base, int64_t row, int32_t rowStep) {
    // The product is formed in `ptrdiff_t`, since row times step can exceed 32 bits in a large
    // picture.
    return base + ptrdiff_t(row) * rowStep;
}

const uint8_t* rowAt(const uint8_t* base, int64_t row, int32_t rowStep) {
    return base + ptrdiff_t(row) * rowStep;
}

constexpr int kBilinearBits = 20;
constexpr int64_t kBilinearMask = (int64_t(1) << kBilinearBits) - 1;
// 7-bit weights: the fraction's top 7 bits.
constexpr int kWeightShift = kBilinearBits - 7;

// Mixes the four pixels with weights that add up to 16384.
inline void mix(uint8_t* out, const uint8_t* p00, const uint8_t* p01, const uint8_t* p10,
                const uint8_t* p11, uint32_t w00, uint32_t w01, uint32_t w10, uint32_t w11) {
    // The sum is at most 255 * 16384, which fits 32 bits and shifts back to 255, so no clamp is
    // needed. The shift truncates.
    for (int b = 0; b < 4; ++b)
        out[b] = uint8_t((p00[b] * w00 + p01[b] * w01 + p10[b] * w10 + p11[b] * w11) >> 14);
}

}  // namespace

int32_t scaleNearest(const uint8_t* source, int32_t sourceWidth, int32_t sourceHeight,
                     int32_t sourceRowStep, uint8_t* dest, int32_t firstColumn, int32_t firstRow,
                     int32_t width, int32_t height, int32_t destRowStep) {
    // Even with nothing drawn, the answer is the column after the requested span; a negative width
    // counts as 0.
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return firstColumn + (width > 0 ? width : 0);
    const int64_t stepY = stepOf(sourceHeight, height, 16);
    const int64_t stepX = stepOf(sourceWidth, width, 16);
    // Nothing is clipped: the caller must keep the target rectangle inside the destination.
    uint8_t* destRow = rowAt(dest, firstRow, destRowStep) + ptrdiff_t(firstColumn) * 4;
    int64_t positionY = 0;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* sourceRow = rowAt(source, positionY >> 16, sourceRowStep);
        // Equal widths above 1 give a step of exactly one pixel, so the row is copied whole.
        if (stepX == int64_t(1) << 16) {
            std::memcpy(destRow, sourceRow, size_t(width) * 4);
        } else {
            int64_t positionX = 0;
            uint8_t* out = destRow;
            for (int32_t x = 0; x < width; ++x, out += 4) {
                // Truncation picks the pixel at or before the position: from 4 columns to 3 the
                // step is 98304 (1.5), which picks columns 0, 1 and 3.
                std::memcpy(out, sourceRow + ptrdiff_t(positionX >> 16) * 4, 4);
                positionX += stepX;
            }
        }
        positionY += stepY;
        destRow += destRowStep;
    }
    return firstColumn + width;
}

void scaleBilinear(const uint8_t* source, int32_t sourceWidth, int32_t sourceHeight,
                   int32_t sourceRowStep, uint8_t* dest, int32_t firstColumn, int32_t firstRow,
                   int32_t width, int32_t height, int32_t destRowStep) {
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    const int64_t stepY = stepOf(sourceHeight, height, kBilinearBits);
    const int64_t stepX = stepOf(sourceWidth, width, kBilinearBits);
    // A source one pixel wide has no right neighbour; offset 0 blends the pixel with itself.
    const ptrdiff_t neighbour = sourceWidth > 1 ? 4 : 0;
    const int64_t lastSourceRow = sourceHeight - 1;
    const int64_t lastSourceColumn = sourceWidth - 1;
    uint8_t* destRow = rowAt(dest, firstRow, destRowStep) + ptrdiff_t(firstColumn) * 4;

    int64_t rowIndex = 0;
    int64_t fractionY = 0;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* current = rowAt(source, rowIndex, sourceRowStep);
        const uint8_t* next =
            rowAt(source, rowIndex < lastSourceRow ? rowIndex + 1 : lastSourceRow, sourceRowStep);
        // `fy` runs from 0 to 127, so `upper` is never 0. Halfway between rows, 524288 >> 13 gives
        // 64 and both rows weigh the same.
        const uint32_t fy = uint32_t(fractionY >> kWeightShift);
        const uint32_t upper = 128 - fy;

        int64_t column = 0;
        int64_t fractionX = 0;
        // The first column takes all its weight from the left pixel. These values also serve a
        // destination of width 1, where the loop below does not run.
        uint32_t left = 128;
        uint32_t right = 0;
        uint8_t* out = destRow;
        // The last column is left out: before it, `column` stays below the last source column, so
        // reading the neighbour stays within the row.
        for (int32_t x = 0; x + 1 < width; ++x, out += 4) {
            const ptrdiff_t at = ptrdiff_t(column) * 4;
            mix(out, current + at, current + at + neighbour, next + at, next + at + neighbour,
                left * upper, right * upper, left * fy, right * fy);
            // Whole pixels carry from the fraction into `column`. From 4 columns to 3 the step is
            // 1.5: first column 1 with fraction 0.5 (`right` 64), then column 3 with fraction 0.
            fractionX += stepX;
            column += fractionX >> kBilinearBits;
            fractionX &= kBilinearMask;
            right = uint32_t(fractionX >> kWeightShift);
            left = 128 - right;
        }
        // The last column: the steps end at most on the last source column;
        // its right neighbour is held there so that nothing beyond the row
        // is read.
        if (column > lastSourceColumn)
            column = lastSourceColumn;
        const ptrdiff_t at = ptrdiff_t(column) * 4;
        // The rounded-down step may end just short of the last column, where the neighbour still
        // counts: from 2 columns to 4, three steps of 349525 reach 1048575, so column 0 remains
        // with `right` 127.
        const ptrdiff_t last = column < lastSourceColumn ? neighbour : 0;
        mix(out, current + at, current + at + last, next + at, next + at + last, left * upper,
            right * upper, left * fy, right * fy);

        fractionY += stepY;
        rowIndex += fractionY >> kBilinearBits;
        fractionY &= kBilinearMask;
        // Keeps `current` inside the source, as the clamp on `next` does for the row below it.
        if (rowIndex > lastSourceRow)
            rowIndex = lastSourceRow;
        destRow += destRowStep;
    }
}

}  // namespace peru::gui
