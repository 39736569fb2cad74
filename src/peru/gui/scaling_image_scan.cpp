// peru/gui/scaling_image_scan.cpp: row computation of the scaling scan. All
// per-pixel work is integer: 11-bit weights, 2048 being 1.0.
#include "peru/gui/scaling_image_scan.h"

#include <algorithm>
#include <cstring>

#include "peru/cast.h"
#include "peru/gui/format/i_image_scan_converter_manager.h"
#include "peru/gui/format/image_scan_converter_manager.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "peru/object_error.h"
#include "peru/string.h"

namespace peru::gui {
namespace {

// A byte that has been through both passes reaches at most 255 * 2048 * 2048 = 1069547520, so a
// `uint32_t` holds it. Weights of 13 bits would overflow.
constexpr uint32_t kWeightOne = 2048;
constexpr int kColumnFractionBits = 20;

// 8-bit red, green and blue, alpha of 8 or 0 bits, 24 or 32 bits a pixel.
bool isByteRGBFormat(const IRGBAPixelFormat* format) {
    // Null is the answer for a format that is not an RGBA one; the constructor then asks for a
    // converter.
    if (!format)
        return false;
    const int32_t bits = format->getBitsPerPixel();
    const int32_t alphaBits = format->getAlphaBits();
    return format->getRedBits() == 8 && format->getGreenBits() == 8 && format->getBlueBits() == 8 &&
           (alphaBits == 8 || alphaBits == 0) && (bits == 32 || bits == 24);
}

void requirePlaneZero(int32_t plane) {
    if (plane != 0)
        throw CInvalidArgError(String("plane"), String("CScalingImageScan"));
}

}  // namespace

// The size alone decides whether anything is scaled. With equal sizes the constructor stops early,
// and the other methods test `m_scaling` first and forward to the source.
CScalingImageScan::CScalingImageScan(IImageScan* source, int32_t width, int32_t height)
    : m_source(source), m_width(width), m_height(height) {
    const SIntRect region = source->getRegion();
    m_sourceWidth = region.width;
    m_sourceHeight = region.height;
    m_format = source->getPixelFormat();
    m_scaling = m_sourceWidth != width || m_sourceHeight != height;
    if (!m_scaling)
        return;

    auto* rgba = query<IRGBAPixelFormat>(m_format.get());
    if (!isByteRGBFormat(rgba)) {
        // A format that is not an RGBA one may carry transparency, so it is converted with alpha.
        const bool withAlpha = !rgba || rgba->getAlphaBits() > 0;
        P<IPixelFormat> standard =
            withAlpha ? P<IPixelFormat>(newObject<CRGBAPixelFormat>(32, 8, 0, 8, 8, 8, 16, 8, 24))
                      : P<IPixelFormat>(newObject<CRGBAPixelFormat>(24, 8, 0, 8, 8, 8, 16, 0, 0));
        // From here on the converter is the source. The sizes read above stay in use, and `rgba`
        // must be queried again because the format has changed.
        m_source = getImageScanConverterManager()->createConverter(source, standard.get());
        m_format = standard;
        rgba = query<IRGBAPixelFormat>(m_format.get());
    }
    m_bytesPerPixel = rgba->getBitsPerPixel() / 8;
    // With an empty size on either side the buffers stay empty, which `getRow` reports as null and
    // `computeRow` takes as nothing to do.
    if (m_sourceWidth > 0 && m_sourceHeight > 0 && width > 0 && height > 0) {
        m_sourceRow.resize(size_t(m_sourceWidth) * m_bytesPerPixel);
        m_verticalMix.resize(m_sourceRow.size());
        m_outputRow.resize(size_t(width) * m_bytesPerPixel);
    }
}

CScalingImageScan::~CScalingImageScan() = default;

SIntRect CScalingImageScan::getRegion() const {
    return m_scaling ? SIntRect{0, 0, m_width, m_height} : m_source->getRegion();
}

P<IPixelFormat> CScalingImageScan::getPixelFormat() {
    return m_scaling ? m_format : m_source->getPixelFormat();
}

const uint8_t* CScalingImageScan::getRow(int32_t plane) {
    if (!m_scaling)
        return m_source->getRow(plane);
    requirePlaneZero(plane);
    // Computing is put off until a row is asked for, so rows passed by `next` or `skip` cost
    // nothing.
    if (!m_rowReady)
        computeRow();
    return m_outputRow.empty() ? nullptr : m_outputRow.data();
}

int32_t CScalingImageScan::getRowBytes(int32_t plane) const {
    if (!m_scaling)
        return m_source->getRowBytes(plane);
    requirePlaneZero(plane);
    return int32_t(int64_t(m_width) * m_bytesPerPixel);
}

int32_t CScalingImageScan::getRowIndex() const {
    return m_scaling ? m_row : m_source->getRowIndex();
}

bool CScalingImageScan::next() {
    if (!m_scaling)
        return m_source->next();
    if (m_row + 1 >= m_height)
        return false;
    ++m_row;
    m_rowReady = false;
    return true;
}

int32_t CScalingImageScan::skip(int32_t count) {
    if (!m_scaling)
        return m_source->skip(count);
    // Limits the step to the rows left, and a negative count to 0. With height 10 at row 7, a
    // count of 5 gives 3 and the scan stands at 10, past the last row.
    count = std::max(0, std::min(count, m_height - m_row));
    m_row += count;
    m_rowReady = false;
    return count;
}

void CScalingImageScan::rewind() {
    if (!m_scaling) {
        m_source->rewind();
        return;
    }
    // The source is left where it is; `moveSourceTo` rewinds it once an earlier row is needed.
    // Forgetting the held row forces a fresh read.
    m_row = -1;
    m_heldSourceRow = -1;
    m_rowReady = false;
}

// Brings the forward-only source to `row` and returns that row, or null when the source ends
// before it. A source already there is not moved, so ascending requests need no rewind.
const uint8_t* CScalingImageScan::moveSourceTo(int32_t row) {
    int32_t at = m_source->getRowIndex();
    if (at > row) {
        m_source->rewind();
        at = -1;
    }
    // A rewound or fresh source stands before its first row, so `next` must be called before the
    // remaining distance is skipped.
    if (at < 0) {
        if (!m_source->next())
            return nullptr;
        at = 0;
    }
    if (at < row && m_source->skip(row - at) != row - at)
        return nullptr;
    return m_source->getRow(0);
}

void CScalingImageScan::computeRow() {
    // Rows outside the target (before the first, or after `skip` ran to the
    // end) and empty sizes leave the buffer as it was.
    if (m_row < 0 || m_row >= m_height || m_outputRow.empty())
        return;
    // Maps the first target row to the first source row and the last to the last. For 4 source
    // rows and 7 target rows, row 3 gives y = 3 / 6 * 3 = 1.5: upper row 1, fraction 0.5, lower
    // weight 1024. A height of 1 would divide by zero, so it takes row 0.
    const double y =
        m_height == 1 ? 0.0 : double(m_row) / double(m_height - 1) * double(m_sourceHeight - 1);
    const int32_t upperRow = int32_t(y);
    const double fraction = y - upperRow;

    if (upperRow != m_heldSourceRow) {
        const uint8_t* row = moveSourceTo(upperRow);
        if (!row)
            return;
        // Copied because fetching the lower row moves the source, which may end the life of this
        // pointer. When enlarging, several target rows share the copy.
        std::memcpy(m_sourceRow.data(), row, m_sourceRow.size());
        m_heldSourceRow = upperRow;
    }
    const uint8_t* lower = m_sourceRow.data();
    uint32_t lowerWeight = 0;
    // A tiny fraction counts as zero and saves reading another row; the second test keeps the last
    // row from asking for one beyond it. `lower` then stays equal to the upper row, with weight 0.
    if (fraction > 0.001 && upperRow + 1 < m_sourceHeight) {
        lower = moveSourceTo(upperRow + 1);
        if (!lower)
            return;
        lowerWeight = uint32_t(fraction * kWeightOne);
    }
    interpolateRow(m_sourceRow.data(), lower, lowerWeight);
    m_rowReady = true;
}

// Mixes the two rows vertically into `m_verticalMix` first, then walks along that mix
// horizontally. The vertical result keeps its 11 extra bits, so rounding down happens once, at the
// end.
void CScalingImageScan::interpolateRow(const uint8_t* upper, const uint8_t* lower,
                                       uint32_t lowerWeight) {
    const uint32_t upperWeight = kWeightOne - lowerWeight;
    const size_t sourceBytes = m_sourceRow.size();
    uint32_t* __restrict mix = m_verticalMix.data();
    for (size_t i = 0; i < sourceBytes; ++i)
        mix[i] = upper[i] * upperWeight + lower[i] * lowerWeight;

    uint8_t* __restrict out = m_outputRow.data();
    const int32_t b = m_bytesPerPixel;
    // A single column has no right neighbour to read. Only the vertical weight is in the mix,
    // hence the shift by 11 and not 22.
    if (m_sourceWidth == 1) {
        for (int32_t x = 0; x < m_width; ++x)
            for (int32_t k = 0; k < b; ++k)
                out[x * b + k] = uint8_t(mix[k] >> 11);
        return;
    }

    // Source columns per target pixel with 20 fraction bits, rounded down. From 4 to 7 pixels it
    // is (3 << 20) / 6 = 524288, half a column. Rounding down keeps `column` at most
    // `m_sourceWidth` - 2 inside the loop, so `left[k + b]` stays within the mix.
    const uint64_t step =
        m_width == 1 ? 0
                     : (uint64_t(m_sourceWidth - 1) << kColumnFractionBits) / uint64_t(m_width - 1);
    const uint32_t fractionMask = (1u << kColumnFractionBits) - 1;
    int64_t column = 0;
    uint64_t fraction = 0;
    uint32_t rightWeight = 0;
    for (int32_t x = 0; x + 1 < m_width; ++x) {
        const uint32_t* left = mix + column * b;
        for (int32_t k = 0; k < b; ++k)
            out[x * b + k] =
                uint8_t((left[k] * (kWeightOne - rightWeight) + left[k + b] * rightWeight) >> 22);
        fraction += step;
        column += int64_t(fraction >> kColumnFractionBits);
        fraction &= fractionMask;
        // Drops 9 of the 20 fraction bits to get an 11-bit weight: 524288 becomes 1024, one half.
        rightWeight = uint32_t(fraction >> 9);
    }
    // The last pixel pairs the current column with the last source column.
    const uint32_t* left = mix + column * b;
    // Taken by index because `column` may already be the last one, where `left + b` would lie past
    // the end. From 3 to 4 pixels the step is 699050; three steps give 2097150, so column 1 and
    // weight 2047, just short of column 2.
    const uint32_t* right = mix + int64_t(m_sourceWidth - 1) * b;
    uint8_t* last = out + int64_t(m_width - 1) * b;
    for (int32_t k = 0; k < b; ++k)
        last[k] = uint8_t((left[k] * (kWeightOne - rightWeight) + right[k] * rightWeight) >> 22);
}

}  // namespace peru::gui
