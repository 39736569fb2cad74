// moviedisc/kvrstatus/yuv420_image.cpp: the YUV 4:2:0 raw form: width,
// height, then height lines of width bytes (Y), height/2 lines of width/2
// bytes (U), and as many of V.
#include "moviedisc/kvrstatus/yuv420_image.h"

#include "moviedisc/kvrstatus/raw_picture.h"
#include "peru/i_in_stream.h"

namespace moviedisc::kvrstatus {

// Reads and writes a planar picture as its size followed by three planes without gaps between
// lines. readFrom fills one owned buffer and points the three plane records into it, while the
// constructor with planes only borrows and leaves that buffer empty. writeTo follows the records,
// so owned and borrowed pictures are written the same way.
CYUV420Image::CYUV420Image() : CImage(0, 0) {}

CYUV420Image::CYUV420Image(int32_t width, int32_t height, SPlane y, SPlane u, SPlane v)
    : CImage(width, height), m_y(y), m_u(u), m_v(v) {}

CYUV420Image::~CYUV420Image() = default;

uint8_t* CYUV420Image::getY() { return m_y.data; }

uint8_t* CYUV420Image::getU() { return m_u.data; }

uint8_t* CYUV420Image::getV() { return m_v.data; }

int32_t CYUV420Image::getYLineDelta() { return m_y.lineDelta; }

int32_t CYUV420Image::getULineDelta() { return m_u.lineDelta; }

int32_t CYUV420Image::getVLineDelta() { return m_v.lineDelta; }

void CYUV420Image::readFrom(peru::IInStream* in) {
    // 1.5 bytes per pixel.
    const SRawPictureSize size = readRawPictureSize(in, 3, true);
    const int32_t lumaBytes = size.width * size.height;
    // For a 4 x 2 picture: 8 luma bytes, 2 for each chroma plane, 12 in all, with U at offset 8
    // and V at 10.
    const int32_t chromaBytes = lumaBytes / 4;
    const int32_t byteCount = lumaBytes + 2 * chromaBytes;
    m_owned = readRawPixels(in, byteCount);
    // Taken only once m_owned has its new buffer, since pointers into the previous one would
    // dangle.
    m_y = {m_owned.data(), size.width};
    m_u = {m_y.data + lumaBytes, size.width / 2};
    m_v = {m_u.data + chromaBytes, size.width / 2};
    setSize(size.width, size.height);
}

void CYUV420Image::writeTo(peru::IOutStream* out) {
    const int32_t width = getWidth();
    const int32_t height = getHeight();
    writeRawPictureSize(out, width, height);
    // The size is already out, so an empty picture is written as its size alone.
    if (!m_y.data || width <= 0 || height <= 0)
        return;
    writePackedLines(out, m_y.data, width, height, m_y.lineDelta);
    writePackedLines(out, m_u.data, width / 2, height / 2, m_u.lineDelta);
    writePackedLines(out, m_v.data, width / 2, height / 2, m_v.lineDelta);
}

}  // namespace moviedisc::kvrstatus
