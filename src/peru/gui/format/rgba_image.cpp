// peru/gui/format/rgba_image.cpp: pixel block set-up and the in-place pixel operations.
#include "peru/gui/format/rgba_image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "peru/allocation_tracker.h"
#include "peru/gui/format/image_scan_converter_manager.h"
#include "peru/gui/format/picture_budget.h"
#include "peru/gui/format/rgba_image_scan.h"
#include "peru/object_error.h"
#include "peru/string.h"

namespace peru::gui {

namespace {

// Sets up the pixel block of an image, allocated here or handed in, and changes its pixels in
// place. Both constructors end in setUp, which fixes the stride, the data size, who frees the
// block and where row 0 starts. The pixel loops begin at m_firstRow and step by m_stride, so they
// work for either row order and leave padding between rows alone. A pixel is handled as a
// little-endian number in which the format's channel bits and offsets locate each channel. Scans
// come from createScanImpl, which adds a converter when the formats differ.
uint32_t readPixel(const uint8_t* p, int32_t bytes) {
    switch (bytes) {
    case 2:
        return p[0] | uint32_t(p[1]) << 8;
    case 3:
        return p[0] | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    case 4:
        return p[0] | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    default:
        return p[0];
    }
}

// 5 bits give 31 and 0 bits give 0. A width of 32 needs its own case because shifting a 32-bit
// value by 32 is undefined.
uint32_t channelMask(int32_t bits) { return bits >= 32 ? 0xFFFFFFFFu : (uint32_t(1) << bits) - 1; }

// Shifts that the format could push past 31 bits give 0 instead of undefined results.
uint32_t shiftLeft(uint32_t value, int32_t offset) {
    return offset >= 0 && offset < 32 ? value << offset : 0;
}

}  // namespace

CRGBAImage::CRGBAImage(SImageSize size, const IRGBAPixelFormat& format, int32_t stride)
    : m_width(size.width), m_height(size.height), m_format(format), m_stride(stride) {
    setUp(nullptr, true);
}

CRGBAImage::CRGBAImage(uint8_t* pixels, SImageSize size, const IRGBAPixelFormat& format,
                       int32_t stride, bool owns)
    : m_width(size.width), m_height(size.height), m_format(format), m_stride(stride) {
    setUp(pixels, owns);
}

// The checks come before the block is adopted or freed, so when this raises, a block handed in
// still belongs to the caller.
void CRGBAImage::setUp(uint8_t* pixels, bool owns) {
    if (m_width < 0 || m_height < 0)
        throw CInvalidArgError(String("size"), String("CRGBAImage"));
    int32_t bitsPerPixel = m_format.getBitsPerPixel();
    if (bitsPerPixel < 1 || bitsPerPixel > 32)
        throw CInvalidArgError(String("format"), String("CRGBAImage"));
    m_bytesPerPixel = m_format.getBytesPerPixel();
    // Sizes are computed in 64 bits: a block must stay addressable by the
    // signed 32-bit stride and size fields.
    int64_t stride = m_stride;
    if (stride == 0)
        stride = int64_t(m_width) * m_bytesPerPixel;
    // The product covers padding too: 100 pixels of 3 bytes get stride 300, and 50 rows make 15000
    // bytes. The stride needs its own limit below, since a height of 0 makes the product 0 however
    // long a row is.
    int64_t dataSize = (stride < 0 ? -stride : stride) * int64_t(m_height);
    if (stride > std::numeric_limits<int32_t>::max() ||
        dataSize > std::numeric_limits<int32_t>::max())
        throw CInvalidArgError(String("size"), String("CRGBAImage"));
    m_stride = int32_t(stride);
    m_pixelDataSize = int32_t(dataSize);
    // An empty image keeps no block, so an owned one is deleted here at once; the destructor would
    // find m_pixels null and skip it.
    if (m_pixelDataSize == 0) {
        if (pixels && owns)
            delete[] pixels;
        m_pixels = nullptr;
        m_ownsPixels = false;
    } else if (pixels) {
        m_pixels = pixels;
        m_ownsPixels = owns;
    } else {
        m_pixels = allocatePictureBuffer(size_t(m_pixelDataSize));
        m_allocationTracker = getAllocationTracker();
        m_allocationTracker->allocated(m_pixelDataSize);
        m_ownsPixels = true;
        m_reportsPixels = true;
    }
    // With a negative stride row 0 lies last in the block. For stride -300 and 50 rows it starts
    // at byte 14700, and 49 steps of -300 lead back to byte 0.
    m_firstRow = m_pixels;
    if (m_pixels && m_stride < 0)
        m_firstRow = m_pixels + int64_t(-m_stride) * (m_height - 1);
}

CRGBAImage::~CRGBAImage() {
    // m_reportsPixels also tells the two allocators apart: a block from allocatePictureBuffer must
    // go back through freePictureBuffer, while an owned block from outside is released with
    // delete[].
    if (m_pixels && m_ownsPixels) {
        if (m_reportsPixels)
            freePictureBuffer(m_pixels);
        else
            delete[] m_pixels;
    }
    if (m_reportsPixels) {
        try {
            m_allocationTracker->freed(m_pixelDataSize);
        } catch (...) {
            // A diagnostic listener that fails must not end the program in a
            // destructor; the block itself is already freed.
        }
    }
}

P<IPixelFormat> CRGBAImage::getPixelFormat() { return P<IPixelFormat>(&m_format); }

P<IRGBAPixelFormat> CRGBAImage::getRGBAPixelFormat() { return P<IRGBAPixelFormat>(&m_format); }

// The user object and the user reference are only stored and handed back; no pixel operation looks
// at them.
void CRGBAImage::setUserObject(IBase* object) { m_userObject = P<IBase>(object); }

P<IBase> CRGBAImage::getUserObject() { return m_userObject; }

void CRGBAImage::setUserReference(IBase* object) { m_userReference = P<IBase>(object); }

P<IBase> CRGBAImage::getUserReference() { return m_userReference; }

void CRGBAImage::fill(uint32_t colour, double alpha) {
    // Channel 0 sits in the low byte: 0xFF8000 splits into 0x00, 0x80 and 0xFF. With channels of
    // 5, 6 and 5 bits these become 0, 32 and 31.
    uint32_t channels[3] = {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
    uint32_t value = 0;
    for (int c = 0; c < 3; ++c) {
        int32_t bits = m_format.getChannelBits(c);
        // Channels wider than 8 bits take the component in their top bits.
        uint32_t part = bits <= 8 ? channels[c] >> (8 - bits) : channels[c] << (bits - 8);
        value |= shiftLeft(part & channelMask(bits), m_format.getChannelOffset(c));
    }
    // The product is truncated, so 8 alpha bits and 0.5 give 127, and 1.0 sets every alpha bit.
    // Only an alpha from 0 to 1 keeps the result inside the channel.
    int32_t alphaBits = m_format.getAlphaBits();
    if (alphaBits > 0)
        value |= shiftLeft(uint32_t(channelMask(alphaBits) * alpha), m_format.getAlphaOffset());
    // Low byte first, the order readPixel assumes, whatever the byte order of the machine.
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(value >> (8 * i));
    // The first row by doubling copies, then the others from it: a large
    // canvas is filled at memory speed, not pixel by pixel.
    const size_t rowBytes = size_t(m_width) * size_t(m_bytesPerPixel);
    if (m_height > 0 && rowBytes > 0) {
        std::memcpy(m_firstRow, bytes, size_t(m_bytesPerPixel));
        // Each copy is at most as long as the part already filled, so source and target never
        // overlap. A row of 30 bytes with 3-byte pixels grows from 3 to 6, 12, 24 and finally 30
        // bytes.
        for (size_t done = size_t(m_bytesPerPixel); done < rowBytes; done *= 2)
            std::memcpy(m_firstRow + done, m_firstRow, std::min(done, rowBytes - done));
        uint8_t* row = m_firstRow + m_stride;
        for (int32_t y = 1; y < m_height; ++y, row += m_stride)
            std::memcpy(row, m_firstRow, rowBytes);
    }
    m_opaque = alpha == 1.0;
}

void CRGBAImage::setAlpha(double alpha) {
    uint32_t mask = channelMask(m_format.getAlphaBits());
    uint32_t set = shiftLeft(uint32_t(mask * alpha), m_format.getAlphaOffset());
    // Keeps every bit outside the alpha channel. With 8 alpha bits at offset 24 this is
    // 0x00FFFFFF, so the loop preserves bytes 0 to 2 and replaces byte 3. A format without alpha
    // gives a full mask, and the pixels stay as they are.
    uint32_t clear = ~shiftLeft(mask, m_format.getAlphaOffset());
    uint8_t* row = m_firstRow;
    for (int32_t y = 0; y < m_height; ++y, row += m_stride) {
        uint8_t* p = row;
        for (int32_t x = 0; x < m_width; ++x) {
            for (int32_t i = 0; i < m_bytesPerPixel; ++i, ++p)
                *p = uint8_t((*p & (clear >> (8 * i))) | (set >> (8 * i)));
        }
    }
    m_opaque = alpha == 1.0;
}

// Recomputes the flag from the pixels and stops at the first one whose alpha bits are not all set.
// A format without alpha, or an image without pixels, counts as opaque.
void CRGBAImage::updateOpaque() {
    m_opaque = true;
    uint32_t mask = shiftLeft(channelMask(m_format.getAlphaBits()), m_format.getAlphaOffset());
    if (mask == 0)
        return;
    const uint8_t* row = m_firstRow;
    for (int32_t y = 0; y < m_height; ++y, row += m_stride) {
        const uint8_t* p = row;
        for (int32_t x = 0; x < m_width; ++x, p += m_bytesPerPixel) {
            if ((readPixel(p, m_bytesPerPixel) & mask) != mask) {
                m_opaque = false;
                return;
            }
        }
    }
}

void CRGBAImage::mirrorHorizontally() {
    int32_t bytes = m_bytesPerPixel >= 2 && m_bytesPerPixel <= 4 ? m_bytesPerPixel : 1;
    uint8_t* row = m_firstRow;
    for (int32_t y = 0; y < m_height; ++y, row += m_stride) {
        // Stops at half the width, since going further would swap the pairs back. In an odd width
        // the middle pixel stays put.
        for (int32_t x = 0; x < m_width / 2; ++x) {
            uint8_t* left = row + int64_t(x) * m_bytesPerPixel;
            uint8_t* right = row + int64_t(m_width - 1 - x) * m_bytesPerPixel;
            for (int32_t i = 0; i < bytes; ++i)
                std::swap(left[i], right[i]);
        }
    }
}

// Moves no pixels: row 0 becomes the former last row and the stride changes sign, so a second call
// restores the first state. getPixels still answers the start of the block. Scans made earlier
// copied the old first row and stride and go on in the old order.
int32_t CRGBAImage::flipVertically() {
    if (m_height > 0)
        m_firstRow += int64_t(m_stride) * (m_height - 1);
    m_stride = -m_stride;
    return m_stride;
}

P<IImageScan> CRGBAImage::tryCreateScan(IPixelFormat* format, const SIntRect* region,
                                        IImageScanConverterFactory* factory) {
    return createScanImpl(format, region, factory, false);
}

P<IImageScan> CRGBAImage::createScan(IPixelFormat* format, const SIntRect* region,
                                     IImageScanConverterFactory* factory) {
    return createScanImpl(format, region, factory, true);
}

P<IImageScan> CRGBAImage::createScanImpl(IPixelFormat* format, const SIntRect* region,
                                         IImageScanConverterFactory* factory, bool raise) {
    // The region is checked while the scan is built, so a bad one raises from tryCreateScan as
    // well; `raise` only decides which converter call is used. When the formats are equal, this
    // scan is the result and its rows point straight into the image.
    P<IImageScan> scan = newObject<CRGBAImageScan>(this, region);
    if (m_format.equals(format))
        return scan;
    IImageScanConverterFactory* converters =
        factory ? factory : getImageScanConverterManager().get();
    return raise ? converters->createConverter(scan.get(), format)
                 : converters->tryCreateConverter(scan.get(), format);
}

}  // namespace peru::gui
