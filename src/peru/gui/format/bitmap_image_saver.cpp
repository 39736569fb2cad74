// peru/gui/format/bitmap_image_saver.cpp: the BMP header and the rows, bottom row first.
#include "peru/gui/format/bitmap_image_saver.h"

#include <cstring>

#include "peru/file_error.h"
#include "peru/gui/format/i_image_scan.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "peru/object_error.h"
#include "peru/stream_manager.h"
#include "peru/string.h"

namespace peru::gui {

namespace {

// Writes an image as an uncompressed 32-bit BMP: a header built in memory, then the pixel rows.
// The other saving methods all end in the stream overload of saveImage; the URI overload opens and
// closes a stream around it, and the OrFail forms turn a false result into an exception. Format
// and options do not affect the bytes written.
constexpr int32_t kHeaderSize = 54;
constexpr int32_t kCreateAlways = 2;

// Stores the low byte first, as BMP requires, whatever the byte order of the host.
void put16(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

}  // namespace

CBitmapImageSaver::CBitmapImageSaver() = default;
CBitmapImageSaver::~CBitmapImageSaver() = default;

bool CBitmapImageSaver::canSaveImage(IBase* format, const SImageLoadOptions&) {
    return format == nullptr;
}

bool CBitmapImageSaver::saveImage(IImage* image, IOutStream* stream, IBase*,
                                  const SImageLoadOptions&) {
    SImageSize size = image->getSize();
    // Widened before multiplying, so large sizes do not overflow 32 bits. Four bytes a pixel also
    // keep each row a multiple of four, so BMP needs no row padding.
    int64_t dataSize = int64_t(size.width) * size.height * 4;
    // Checked before anything is written: 16384 by 32768 pixels need 2147483648 bytes and are
    // refused.
    if (dataSize + kHeaderSize > int64_t(0x7FFFFFFF))
        throw CInvalidArgError(String("image"), String("saveImage"), image);
    uint8_t header[kHeaderSize];
    // Fields not set below must be zero, among them the compression field, where zero means
    // uncompressed.
    std::memset(header, 0, sizeof header);
    header[0] = 'B';
    header[1] = 'M';
    // A 2 by 3 image has 24 data bytes, so the file size is 78.
    put32(header + 2, uint32_t(kHeaderSize + dataSize));
    put32(header + 10, kHeaderSize);
    put32(header + 14, 40);
    put32(header + 18, uint32_t(size.width));
    // A positive height tells readers that the bottom row comes first, so it must agree with the
    // row loop below.
    put32(header + 22, uint32_t(size.height));
    put16(header + 26, 1);
    put16(header + 28, 32);
    put32(header + 34, uint32_t(dataSize));
    // Pixels per metre, about 72 per inch.
    put32(header + 38, 2835);
    put32(header + 42, 2835);
    stream->write(header, kHeaderSize);

    auto bgra = newObject<CRGBAPixelFormat>(32, 8, 16, 8, 8, 8, 0, 8, 24);
    P<IImageScan> scan = image->createScan(bgra.get(), nullptr, nullptr);
    int32_t rowBytes = scan->getRowBytes(0);
    // Rows go bottom first: jump to each row from the start (a skip is a
    // pointer step, and a converter converts only the row it lands on).
    for (int32_t y = size.height - 1; y >= 0; --y) {
        scan->rewind();
        // After a rewind the scan stands before the first row, so reaching row y takes y + 1
        // steps: with height 3 the skips are 3, 2, 1.
        scan->skip(y + 1);
        stream->write(scan->getRow(0), rowBytes);
    }
    // This overload has no false result; false from the URI overload means that no stream was
    // opened.
    return true;
}

bool CBitmapImageSaver::saveImage(IImage* image, const IURI* uri, IBase* format,
                                  const SImageLoadOptions& options) {
    P<IOutStream> stream = openOutStream(uri, 0, kCreateAlways, false);
    if (!stream)
        return false;
    bool saved = saveImage(image, stream.get(), format, options);
    stream->close();
    return saved;
}

void CBitmapImageSaver::saveImageOrFail(IImage* image, IOutStream* stream, IBase* format,
                                        const SImageLoadOptions& options) {
    if (!saveImage(image, stream, format, options))
        throw CFileFormatNotSupportedError(stream->getURI().get());
}

void CBitmapImageSaver::saveImageOrFail(IImage* image, const IURI* uri, IBase* format,
                                        const SImageLoadOptions& options) {
    if (!saveImage(image, uri, format, options))
        throw CFileFormatNotSupportedError(uri);
}

}  // namespace peru::gui
