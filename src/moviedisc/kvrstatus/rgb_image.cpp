// moviedisc/kvrstatus/rgb_image.cpp: the RGB raw form: width, height, then
// height lines of width x 4 bytes, top line first.
#include "moviedisc/kvrstatus/rgb_image.h"

#include "moviedisc/kvrstatus/raw_picture.h"
#include "peru/i_in_stream.h"

namespace moviedisc::kvrstatus {

CRGBImage::CRGBImage() : CImage(0, 0), m_pixels(nullptr), m_lineDelta(0) {}

CRGBImage::CRGBImage(int32_t width, int32_t height, uint8_t* pixels, int32_t lineDelta)
    : CImage(width, height), m_pixels(pixels), m_lineDelta(lineDelta) {}

CRGBImage::~CRGBImage() = default;

uint8_t* CRGBImage::getPixels() { return m_pixels; }

int32_t CRGBImage::getLineDelta() { return m_lineDelta; }

void CRGBImage::readFrom(peru::IInStream* in) {
    const SRawPictureSize size = readRawPictureSize(in, 8, false);
    const int32_t lineBytes = size.width * 4;
    // At most 256 MiB: the count fits the stream's 32-bit byte counts.
    const int32_t byteCount = lineBytes * size.height;
    m_owned = readRawPixels(in, byteCount);
    m_pixels = m_owned.data();
    m_lineDelta = lineBytes;
    setSize(size.width, size.height);
}

void CRGBImage::writeTo(peru::IOutStream* out) {
    const int32_t width = getWidth();
    const int32_t height = getHeight();
    writeRawPictureSize(out, width, height);
    if (m_pixels && width > 0 && height > 0)
        writePackedLines(out, m_pixels, width * 4, height, m_lineDelta);
}

}  // namespace moviedisc::kvrstatus
