// peru/gui/format/rgba_image_scan.cpp: row stepping over an RGBA image.
#include "peru/gui/format/rgba_image_scan.h"

#include "peru/object_error.h"
#include "peru/string.h"

namespace peru::gui {

// Steps through the rows of a region without copying pixels: getRow answers an address inside the
// image's own block. The constructor checks the region in 64 bits and copies the stride and first
// row, so flipping the image later does not affect a running scan. The index starts at -1, so next
// or skip must succeed before getRow has a row to give.
CRGBAImageScan::CRGBAImageScan(IRGBAImage* image, const SIntRect* region)
    : m_image(image), m_format(*image->getRGBAPixelFormat()) {
    SImageSize size = image->getSize();
    m_region = region ? *region : SIntRect{0, 0, size.width, size.height};
    if (m_region.x < 0 || m_region.y < 0 || m_region.width < 0 || m_region.height < 0 ||
        int64_t(m_region.x) + m_region.width > size.width ||
        int64_t(m_region.y) + m_region.height > size.height)
        throw CInvalidArgError(String("region"), String("createScan"), image);
    m_bytesPerPixel = m_format.getBytesPerPixel();
    m_rowBytes = m_region.width * m_bytesPerPixel;
    m_stride = image->getStride();
    m_firstRow = image->getFirstRow();
    // Moves to the region's top left pixel: x 10, y 2, 4-byte pixels and stride 400 add 840 bytes.
    if (m_firstRow)
        m_firstRow += int64_t(m_region.x) * m_bytesPerPixel + int64_t(m_stride) * m_region.y;
}

CRGBAImageScan::~CRGBAImageScan() = default;

P<IPixelFormat> CRGBAImageScan::getPixelFormat() { return P<IPixelFormat>(&m_format); }

const uint8_t* CRGBAImageScan::getRow(int32_t plane) {
    if (plane != 0)
        throw CInvalidArgError(String(), String());
    // Before the first row there is no row to hand out.
    if (m_rowIndex < 0 || !m_firstRow)
        return nullptr;
    return m_firstRow + int64_t(m_stride) * m_rowIndex;
}

int32_t CRGBAImageScan::getRowBytes(int32_t plane) const {
    if (plane != 0)
        throw CInvalidArgError(String(), String());
    return m_rowBytes;
}

bool CRGBAImageScan::next() {
    // At the end the index stays on the last row, so getRow keeps working after a false answer.
    if (m_rowIndex + 1 >= m_region.height)
        return false;
    ++m_rowIndex;
    return true;
}

int32_t CRGBAImageScan::skip(int32_t count) {
    if (count <= 0)
        return 0;
    // Cuts the step so that it ends on the last row: from index -1 in 10 rows, a skip of 20 moves
    // and answers 10, leaving index 9.
    if (int64_t(m_rowIndex) + count >= m_region.height)
        count = m_region.height - m_rowIndex - 1;
    if (count < 0)
        count = 0;
    m_rowIndex += count;
    return count;
}

void CRGBAImageScan::rewind() { m_rowIndex = -1; }

}  // namespace peru::gui
