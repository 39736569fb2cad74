// peru/gui/format/tga_image_loader.cpp: Targa header checks and pixel decoding.
#include "peru/gui/format/tga_image_loader.h"

#include <algorithm>
#include <cstring>

#include "peru/data_in_stream.h"
#include "peru/file_error.h"
#include "peru/gui/format/picture_budget.h"
#include "peru/gui/format/rgba_image.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "peru/stream_manager.h"
#include "peru/string.h"

namespace peru::gui {

namespace {

constexpr const char* kIgnoreExtension = "peru.gui.CTGAImageLoader.ignoreExtension";
constexpr int32_t kShareRead = 1;

bool hasTGAName(const IURI* uri) { return uri && uri->isExtension(String(".tga")); }

bool takes(const IURI* uri, const SImageLoadOptions& options) {
    return options.getBool(kIgnoreExtension) || hasTGAName(uri);
}

void readRunLength(CDataInStream& in, uint8_t* pixels, int64_t pixelCount, int32_t bytes) {
    uint8_t repeated[4];
    int64_t done = 0;
    while (done < pixelCount) {
        uint8_t packet = in.readUInt8();
        int64_t count = (packet & 0x7F) + 1;
        if (count > pixelCount - done)
            count = pixelCount - done;
        uint8_t* out = pixels + done * bytes;
        if (packet & 0x80) {
            in.readFully(repeated, bytes);
            for (int64_t i = 0; i < count; ++i, out += bytes)
                std::memcpy(out, repeated, size_t(bytes));
        } else {
            in.readFully(out, int32_t(count * bytes));
        }
        done += count;
    }
}

/// The rest of a stream of unknown length, at most `limit` bytes, read in
/// steps: the memory grows with the bytes that arrive, not with what the
/// header claims.
P<IInStream> readRest(IInStream& stream, int64_t limit, P<IURI> uri) {
    constexpr int32_t kStep = 1 << 20;
    P<CMemoryBlock> block = makeMemoryBlock(0);
    int64_t filled = 0;
    // Reads may deliver less than asked, as a pipe does, until the end.
    while (filled < limit && !stream.isAtEnd()) {
        const int32_t wanted = int32_t(std::min<int64_t>(kStep, limit - filled));
        if (block->getCapacity() < filled + wanted)
            block->reserve(int32_t(std::min<int64_t>(limit, 2 * (filled + wanted))));
        block->setSize(int32_t(filled + wanted));
        const int32_t got = stream.read(block->getData() + filled, wanted);
        filled += got > 0 ? got : 0;
    }
    block->setSize(int32_t(filled));
    return newObject<CMemoryIOStream>(block.get(), uri.get());
}

}  // namespace

CTGAImageLoader::CTGAImageLoader() = default;
CTGAImageLoader::~CTGAImageLoader() = default;

P<IImage> CTGAImageLoader::decode(IInStream* stream) {
    auto in = newObject<CDataInStream>(stream);
    uint8_t header[18];
    in->readFully(header, 18);
    uint8_t idLength = header[0];
    uint8_t colourMapType = header[1];
    uint8_t imageType = header[2];
    int32_t mapLength = header[5] | header[6] << 8;
    int32_t mapEntrySize = header[7];
    int32_t width = header[12] | header[13] << 8;
    int32_t height = header[14] | header[15] << 8;
    int32_t depth = header[16];
    uint8_t descriptor = header[17];
    // Only 24 and 32 bits describe B, G, R[, A] bytes; other depths are not
    // true colour this loader understands.
    if ((imageType != 2 && imageType != 10) || (depth != 24 && depth != 32))
        return nullptr;
    in->skipFully(idLength);
    if (colourMapType != 0)
        in->skipFully(mapLength * ((mapEntrySize + 7) / 8));

    int32_t bytes = depth / 8;
    int64_t pixelCount = int64_t(width) * height;
    P<IURI> uri = stream->getURI();
    checkPictureSize(width, height, uri.get());
    // The stream must hold the least data the header implies (every pixel
    // for type 2, one packet per 128 pixels for type 10) before the picture
    // is allocated; a stream of unknown length is read first, up to the most
    // data the picture can take (a packet header for every pixel).
    P<IInStream> source(stream);
    if (stream->getLength() < 0) {
        source = readRest(*stream, pixelCount * (imageType == 2 ? bytes : 1 + bytes), uri);
        in = newObject<CDataInStream>(source.get());
    }
    int64_t least = imageType == 2 ? pixelCount * bytes : (pixelCount + 127) / 128 * (1 + bytes);
    if (least > source->getLength() - source->getPosition())
        throw CFileCorruptedError(uri.get());

    CRGBAPixelFormat format(depth, 8, 16, 8, 8, 8, 0, depth - 24, 24);
    auto image = newObject<CRGBAImage>(SImageSize{width, height}, format);
    if (width > 0 && height > 0) {
        if (imageType == 2)
            in->readFully(image->getPixels(), int32_t(pixelCount * bytes));
        else
            readRunLength(*in, image->getPixels(), pixelCount, bytes);
        if (descriptor & 0x10)
            image->mirrorHorizontally();
        if (!(descriptor & 0x20))
            image->flipVertically();
    }
    image->updateOpaque();
    return image;
}

P<IImage> CTGAImageLoader::tryLoadImage(IInStream* stream, const SImageLoadOptions& options) {
    if (!options.getBool(kIgnoreExtension)) {
        P<IURI> uri = stream->getURI();
        if (!hasTGAName(uri.get()))
            return nullptr;
    }
    return decode(stream);
}

P<IImage> CTGAImageLoader::tryLoadImage(const IURI* uri, const SImageLoadOptions& options) {
    if (!takes(uri, options))
        return nullptr;
    P<IInStream> stream = openInStream(uri, kShareRead);
    return tryLoadImage(stream.get(), options);
}

P<IImage> CTGAImageLoader::loadImage(IInStream* stream, const SImageLoadOptions& options) {
    P<IImage> image = tryLoadImage(stream, options);
    if (!image)
        throw CFileFormatNotSupportedError(stream->getURI().get());
    return image;
}

P<IImage> CTGAImageLoader::loadImage(const IURI* uri, const SImageLoadOptions& options) {
    return tryLoadImage(uri, options);
}

}  // namespace peru::gui
