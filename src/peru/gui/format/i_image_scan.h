// peru/gui/format/i_image_scan.h: row-by-row reading of an image.
#pragma once

#include <cstdint>

#include "peru/gui/format/i_pixel_format.h"
#include "peru/int_rect.h"
#include "peru/p.h"

namespace peru::gui {

/// Hands out the rows of a rectangle of an image, top to bottom, in one pixel
/// format. Starts before the first row: call `next` first. Only plane 0
/// exists; other planes raise `CInvalidArgError`. One thread at a time.
class PERU_GUI_FORMAT_EXPORT IImageScan : public virtual IBase {
public:
    virtual SIntRect getRegion() const = 0;
    virtual P<IPixelFormat> getPixelFormat() = 0;
    /// The current row's bytes, valid until the scan moves.
    virtual const uint8_t* getRow(int32_t plane) = 0;
    virtual int32_t getRowBytes(int32_t plane) const = 0;
    /// -1 before the first row.
    virtual int32_t getRowIndex() const = 0;
    /// False, without moving, on the last row.
    virtual bool next() = 0;
    /// Moves up to `count` rows on, never past the last; answers the rows moved.
    virtual int32_t skip(int32_t count) = 0;
    virtual void rewind() = 0;
};

}  // namespace peru::gui
