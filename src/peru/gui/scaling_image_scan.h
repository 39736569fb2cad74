// peru/gui/scaling_image_scan.h: an image scan that presents another scan at
// a target size, by bilinear interpolation in fixed point.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/gui/format/i_image_scan.h"
#include "peru/object.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Reads its source row by row and hands out rows of width x height pixels.
/// A source of the target size is passed through untouched (same format,
/// same row pointers). Otherwise 8-bit RGB(A) sources of 24 or 32 bits are
/// read as they are, and any other format through a converter from the
/// process-wide manager into R, G, B(, A) byte order. Holds its source while
/// it lives; made with `newObject`; one thread at a time. The constructor
/// raises `CImageConversionError` when no converter exists; `getRow` and
/// `getRowBytes` raise `CInvalidArgError` for a plane other than 0.
class PERU_GUI_EXPORT CScalingImageScan : public CObject, public virtual IImageScan {
public:
    CScalingImageScan(IImageScan* source, int32_t width, int32_t height);
    ~CScalingImageScan() override;

    SIntRect getRegion() const override;
    P<IPixelFormat> getPixelFormat() override;
    /// The scaled current row (computed on first request), valid until the
    /// scan moves.
    const uint8_t* getRow(int32_t plane) override;
    int32_t getRowBytes(int32_t plane) const override;
    int32_t getRowIndex() const override;
    bool next() override;
    /// May move the row to the height itself, after the last row.
    int32_t skip(int32_t count) override;
    void rewind() override;

    bool isScaling() const { return m_scaling; }

private:
    void computeRow();
    const uint8_t* moveSourceTo(int32_t row);
    void interpolateRow(const uint8_t* upper, const uint8_t* lower, uint32_t lowerWeight);

    P<IImageScan> m_source;
    P<IPixelFormat> m_format;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_sourceWidth = 0;
    int32_t m_sourceHeight = 0;
    int32_t m_bytesPerPixel = 0;
    int32_t m_row = -1;
    int32_t m_heldSourceRow = -1;
    bool m_rowReady = false;
    bool m_scaling = false;
    std::vector<uint8_t> m_sourceRow;
    // The two source rows mixed vertically, 11-bit weights applied.
    std::vector<uint32_t> m_verticalMix;
    std::vector<uint8_t> m_outputRow;
};

}  // namespace peru::gui
