// peru/gui/format/i_rgba_image.h: an image of packed RGBA pixels in one block.
#pragma once

#include <cstdint>

#include "peru/gui/format/i_image.h"
#include "peru/gui/format/i_rgba_pixel_format.h"

namespace peru::gui {

/// Pixels in one memory block without row padding, rows `getStride` bytes
/// apart (negative: bottom-up). Colours are not premultiplied by alpha.
class PERU_GUI_FORMAT_EXPORT IRGBAImage : public virtual IImage {
public:
    /// Valid while the image lives.
    virtual P<IRGBAPixelFormat> getRGBAPixelFormat() = 0;
    virtual const uint8_t* getPixels() const = 0;
    /// The start of the block; null for an empty image.
    virtual uint8_t* getPixels() = 0;
    virtual int32_t getPixelDataSize() const = 0;
    /// Fills every pixel with `colour` (0x00BBGGRR) and `alpha` (0.0 to 1.0).
    virtual void fill(uint32_t colour, double alpha) = 0;
    virtual void setAlpha(double alpha) = 0;
    virtual const uint8_t* getFirstRow() const = 0;
    /// The address of the top row.
    virtual uint8_t* getFirstRow() = 0;
    virtual void setOpaque(bool opaque) = 0;
    /// Recomputes the opaque flag from the alpha bits of every pixel.
    virtual void updateOpaque() = 0;
    /// Signed byte distance from one row to the next lower one.
    virtual int32_t getStride() const = 0;
    virtual void mirrorHorizontally() = 0;
    /// Turns the image upside down by negating the stride; answers it.
    virtual int32_t flipVertically() = 0;
};

}  // namespace peru::gui
