// peru/gui/format/rgba_image_scan.h: the rows of an RGBA image in its own format.
#pragma once

#include <cstdint>

#include "peru/gui/format/i_image_scan.h"
#include "peru/gui/format/i_rgba_image.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "peru/object.h"

namespace peru::gui {

/// Walks the rows of a rectangle of an image by its stride (so a flipped
/// image is read bottom-up), holding the image while it lives. Made by the
/// image's `createScan`; one thread at a time. A region that does not lie
/// inside the image raises `CInvalidArgError`.
class PERU_GUI_FORMAT_EXPORT CRGBAImageScan : public CObject, public virtual IImageScan {
public:
    /// `region` null: the whole image.
    CRGBAImageScan(IRGBAImage* image, const SIntRect* region);
    ~CRGBAImageScan() override;

    SIntRect getRegion() const override { return m_region; }
    P<IPixelFormat> getPixelFormat() override;
    const uint8_t* getRow(int32_t plane) override;
    int32_t getRowBytes(int32_t plane) const override;
    int32_t getRowIndex() const override { return m_rowIndex; }
    bool next() override;
    int32_t skip(int32_t count) override;
    void rewind() override;

private:
    P<IRGBAImage> m_image;
    SIntRect m_region;
    CRGBAPixelFormat m_format;
    int32_t m_bytesPerPixel = 0;
    // Address arithmetic goes through the first row: the row above the region
    // need not lie inside the block.
    const uint8_t* m_firstRow = nullptr;
    int32_t m_rowIndex = -1;
    int32_t m_rowBytes = 0;
    int32_t m_stride = 0;
};

}  // namespace peru::gui
