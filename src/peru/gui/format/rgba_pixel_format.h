// peru/gui/format/rgba_pixel_format.h: the value class of packed RGBA formats.
#pragma once

#include <cstdint>

#include "peru/gui/format/i_rgba_pixel_format.h"
#include "peru/object.h"

namespace peru::gui {

/// A packed RGBA pixel format. Made on the stack, as a member of an image or
/// with `newObject`; immutable after construction, so any thread may read it.
/// Throws only from `getChannelBits`/`getChannelOffset` on a bad index.
class PERU_GUI_FORMAT_EXPORT CRGBAPixelFormat : public CObject, public virtual IRGBAPixelFormat {
public:
    CRGBAPixelFormat();
    CRGBAPixelFormat(int32_t bitsPerPixel, int32_t redBits, int32_t redOffset, int32_t greenBits,
                     int32_t greenOffset, int32_t blueBits, int32_t blueOffset, int32_t alphaBits,
                     int32_t alphaOffset);
    CRGBAPixelFormat(int32_t bitsPerPixel, const int32_t bits[4], const int32_t offsets[4]);
    explicit CRGBAPixelFormat(const IRGBAPixelFormat& other);
    CRGBAPixelFormat(const CRGBAPixelFormat& other);
    ~CRGBAPixelFormat() override;

    /// "RGBA pixel format (bpp: 32, r: 8 bits at 16, g:8 bits at 8, ...)".
    String getDescription() const override;

    int32_t getBitsPerPixel() const override { return m_bitsPerPixel; }
    int32_t getRedBits() const override { return m_bits[0]; }
    int32_t getGreenBits() const override { return m_bits[1]; }
    int32_t getBlueBits() const override { return m_bits[2]; }
    int32_t getAlphaBits() const override { return m_bits[3]; }
    int32_t getRedOffset() const override { return m_offsets[0]; }
    int32_t getGreenOffset() const override { return m_offsets[1]; }
    int32_t getBlueOffset() const override { return m_offsets[2]; }
    int32_t getAlphaOffset() const override { return m_offsets[3]; }
    int32_t getChannelBits(int32_t channel) const override;
    int32_t getChannelOffset(int32_t channel) const override;

    /// Bytes one pixel takes: (bits per pixel + 7) / 8.
    int32_t getBytesPerPixel() const { return (m_bitsPerPixel + 7) / 8; }

    /// True when `other` is an RGBA format with the same bits per pixel and
    /// the same bits and offset in all four channels.
    bool equals(IBase* other) const;

private:
    int32_t m_bitsPerPixel = 0;
    int32_t m_bits[4] = {0, 0, 0, 0};
    int32_t m_offsets[4] = {0, 0, 0, 0};
};

}  // namespace peru::gui
