// peru/gui/format/rgba_pixel_format.cpp: descriptions and comparison of RGBA formats.
#include "peru/gui/format/rgba_pixel_format.h"

#include "peru/cast.h"
#include "peru/object_error.h"
#include "peru/string.h"

namespace peru::gui {

CRGBAPixelFormat::CRGBAPixelFormat() = default;

CRGBAPixelFormat::CRGBAPixelFormat(int32_t bitsPerPixel, int32_t redBits, int32_t redOffset,
                                   int32_t greenBits, int32_t greenOffset, int32_t blueBits,
                                   int32_t blueOffset, int32_t alphaBits, int32_t alphaOffset)
    : m_bitsPerPixel(bitsPerPixel), m_bits{redBits, greenBits, blueBits, alphaBits},
      m_offsets{redOffset, greenOffset, blueOffset, alphaOffset} {}

CRGBAPixelFormat::CRGBAPixelFormat(int32_t bitsPerPixel, const int32_t bits[4],
                                   const int32_t offsets[4])
    : m_bitsPerPixel(bitsPerPixel) {
    for (int i = 0; i < 4; ++i) {
        m_bits[i] = bits[i];
        m_offsets[i] = offsets[i];
    }
}

CRGBAPixelFormat::CRGBAPixelFormat(const IRGBAPixelFormat& other)
    : m_bitsPerPixel(other.getBitsPerPixel()) {
    for (int i = 0; i < 4; ++i) {
        m_bits[i] = other.getChannelBits(i);
        m_offsets[i] = other.getChannelOffset(i);
    }
}

// The reference count is not copied: a copy is a new object.
CRGBAPixelFormat::CRGBAPixelFormat(const CRGBAPixelFormat& other)
    : CObject(), m_bitsPerPixel(other.m_bitsPerPixel) {
    for (int i = 0; i < 4; ++i) {
        m_bits[i] = other.m_bits[i];
        m_offsets[i] = other.m_offsets[i];
    }
}

CRGBAPixelFormat::~CRGBAPixelFormat() = default;

String CRGBAPixelFormat::getDescription() const {
    String text("RGBA pixel format (bpp: %BPP%, r: %RB% bits at %RO%, g:%GB% bits at %GO%, "
                "b:%BB% bits at %BO%, a:%AB% bits at %AO%)");
    static const char* const kBits[4] = {"%RB%", "%GB%", "%BB%", "%AB%"};
    static const char* const kOffsets[4] = {"%RO%", "%GO%", "%BO%", "%AO%"};
    text = text.replace(String("%BPP%"), String::fromInt(m_bitsPerPixel));
    for (int i = 0; i < 4; ++i) {
        text = text.replace(String(kBits[i]), String::fromInt(m_bits[i]));
        text = text.replace(String(kOffsets[i]), String::fromInt(m_offsets[i]));
    }
    return text;
}

int32_t CRGBAPixelFormat::getChannelBits(int32_t channel) const {
    if (channel < 0 || channel > 3)
        throw CInvalidArgError(String("channel"), String("getChannelBits"));
    return m_bits[channel];
}

int32_t CRGBAPixelFormat::getChannelOffset(int32_t channel) const {
    if (channel < 0 || channel > 3)
        throw CInvalidArgError(String("channel"), String("getChannelOffset"));
    return m_offsets[channel];
}

bool CRGBAPixelFormat::equals(IBase* other) const {
    auto* format = other ? query<IRGBAPixelFormat>(other) : nullptr;
    if (!format || format->getBitsPerPixel() != m_bitsPerPixel)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (format->getChannelBits(i) != m_bits[i] || format->getChannelOffset(i) != m_offsets[i])
            return false;
    }
    return true;
}

}  // namespace peru::gui
