// peru/gui/format/i_rgba_pixel_format.h: a pixel of up to four packed channels.
#pragma once

#include <cstdint>

#include "peru/gui/format/i_pixel_format.h"

namespace peru::gui {

/// Red, green, blue and alpha packed into an integer of up to 32 bits, stored
/// least significant byte first. Channel index 0 red, 1 green, 2 blue, 3
/// alpha; a channel of 0 bits is absent. Offsets are the positions of each
/// channel's lowest bit.
class PERU_GUI_FORMAT_EXPORT IRGBAPixelFormat : public virtual IPixelFormat {
public:
    virtual int32_t getBitsPerPixel() const = 0;
    virtual int32_t getRedBits() const = 0;
    virtual int32_t getGreenBits() const = 0;
    virtual int32_t getBlueBits() const = 0;
    virtual int32_t getAlphaBits() const = 0;
    virtual int32_t getRedOffset() const = 0;
    virtual int32_t getGreenOffset() const = 0;
    virtual int32_t getBlueOffset() const = 0;
    virtual int32_t getAlphaOffset() const = 0;
    /// `channel` 0 to 3; others raise `CInvalidArgError`.
    virtual int32_t getChannelBits(int32_t channel) const = 0;
    virtual int32_t getChannelOffset(int32_t channel) const = 0;
};

}  // namespace peru::gui
