// peru/gui/format/gif_image_loader.cpp: GIF blocks, LZW data and row order.
#include "peru/gui/format/gif_image_loader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "peru/bit_reader.h"
#include "peru/bit_writer.h"
#include "peru/data_in_stream.h"
#include "peru/file_error.h"
#include "peru/gui/format/picture_budget.h"
#include "peru/gui/format/rgba_image.h"
#include "peru/lzw_decoder.h"
#include "peru/stream_error.h"
#include "peru/stream_manager.h"
#include "peru/string.h"

namespace peru::gui {

namespace {

constexpr const char* kIgnoreExtension = "peru.gui.CGIFImageLoader.ignoreExtension";
constexpr int32_t kShareRead = 1;
constexpr int32_t kMaxCodeWidth = 12;
constexpr int64_t kWriterGrowth = 8192;

// The index buffer grows by a fixed step; a step of 8192 bytes made large
// pictures quadratic (a 2048 x 2048 picture copied its buffer 512 times).
// An eighth of the size the header announces keeps it to a few copies, and
// a crafted header that announces a huge picture over little data still
// reserves only that eighth (at most 32 MB).
int32_t writerGrowthFor(int64_t pixelCount, int32_t colourBits) {
    const int64_t bytes = (pixelCount * colourBits + 7) / 8;
    return int32_t(std::max(kWriterGrowth, bytes / 8));
}

bool hasGIFName(const IURI* uri) { return uri && uri->isExtension(String(".gif")); }

std::vector<uint32_t> readColourTable(CDataInStream& in, int32_t bits) {
    int32_t entries = 1 << bits;
    uint8_t rgb[3 * 256];
    in.readFully(rgb, 3 * entries);
    std::vector<uint32_t> table;
    table.resize(size_t(entries));
    for (int32_t i = 0; i < entries; ++i)
        table[size_t(i)] = uint32_t(rgb[3 * i]) | uint32_t(rgb[3 * i + 1]) << 8 |
                           uint32_t(rgb[3 * i + 2]) << 16;
    return table;
}

// Feeds the data sub-blocks to the decoder until the terminating empty
// block. Decoding stops once `needed` indices exist: the rest of the data
// cannot change the picture, and a crafted stream must not grow the index
// buffer without bound.
int64_t decodeIndices(CDataInStream& in, CLZWDecoder& decoder, int64_t needed) {
    // A code spans at most 2 bytes beyond the last whole one, so at most 2
    // bytes carry over into the next sub-block.
    uint8_t buffer[260];
    int32_t carried = 0;
    int64_t startBit = 0;
    int64_t written = 0;
    bool ended = false;
    for (;;) {
        int32_t length = in.readUInt8();
        if (length == 0)
            return written;
        in.readFully(buffer + carried, length);
        if (ended || written >= needed)
            continue;
        int32_t available = carried + length;
        decoder.getReader().init(buffer, available, CBitReader::kLeastSignificantFirst, startBit);
        written += decoder.decode(available);
        int64_t position = decoder.getReader().getBitPosition();
        // The decoder stops early only at the end code; later data is ignored.
        if ((position + decoder.getWidth() + 7) / 8 <= available) {
            ended = true;
            continue;
        }
        int32_t consumed = int32_t(position / 8);
        startBit = position % 8;
        carried = available - consumed;
        std::memmove(buffer, buffer + available - carried, size_t(carried));
    }
}

P<IImage> decode(IInStream* stream, const IURI* uri) {
    auto in = newObject<CDataInStream>(stream);
    uint8_t signature[3];
    in->readFully(signature, 3);
    if (std::memcmp(signature, "GIF", 3) != 0)
        throw CFileCorruptedError(uri);
    in->skipFully(3);  // version

    uint8_t screen[7];
    in->readFully(screen, 7);
    uint8_t screenFlags = screen[4];
    uint8_t backgroundIndex = screen[5];
    std::vector<uint32_t> colours;
    int32_t colourBits = 0;
    if (screenFlags & 0x80) {
        colourBits = (screenFlags & 7) + 1;
        colours = readColourTable(*in, colourBits);
    }

    bool controlSeen = false;
    uint8_t controlFlags = 0;
    uint8_t transparentIndex = 0;
    uint8_t introducer = in->readUInt8();
    while (introducer == 0x21) {
        uint8_t label = in->readUInt8();
        for (int32_t length = in->readUInt8(); length != 0; length = in->readUInt8()) {
            if (label == 0xF9 && length == 4) {
                uint8_t control[4];
                in->readFully(control, 4);
                controlFlags = control[0];
                transparentIndex = control[3];
                controlSeen = true;
            } else {
                in->skipFully(length);
            }
        }
        introducer = in->readUInt8();
    }
    if (introducer != 0x2C)
        throw CFileCorruptedError(uri);

    uint8_t descriptor[9];
    in->readFully(descriptor, 9);
    int32_t width = descriptor[4] | descriptor[5] << 8;
    int32_t height = descriptor[6] | descriptor[7] << 8;
    uint8_t imageFlags = descriptor[8];
    bool localTable = imageFlags & 0x80;
    bool interlaced = imageFlags & 0x40;
    if (localTable) {
        colourBits = (imageFlags & 7) + 1;
        colours = readColourTable(*in, colourBits);
    }
    int32_t minimumCodeSize = in->readUInt8();
    if (colours.empty())
        throw CFileCorruptedError(uri);
    // Sizes above 11 leave no room in the 4096-entry table for the literals
    // and the clear and end codes.
    if (minimumCodeSize < 1 || minimumCodeSize > kMaxCodeWidth - 1)
        throw CFileCorruptedError(uri);
    checkPictureSize(width, height, uri);
    int64_t pixelCount = int64_t(width) * height;

    CLZWDecoder decoder(kMaxCodeWidth, (1 << minimumCodeSize) - 1, minimumCodeSize + 1,
                        colourBits);
    auto writer = newObject<CBitWriter>(CBitReader::kLeastSignificantFirst,
                                        writerGrowthFor(pixelCount, colourBits));
    decoder.setWriter(writer);
    // The index buffer's last byte is padded, so its length alone cannot
    // tell that indices are missing.
    if (decodeIndices(*in, decoder, pixelCount) < pixelCount)
        throw CEndOfStreamError();

    CRGBAPixelFormat format(32, 8, 0, 8, 8, 8, 16, 8, 24);
    auto image = newObject<CRGBAImage>(SImageSize{width, height}, format);
    int32_t transparent = -1;
    if (controlSeen)
        transparent = (controlFlags & 1) ? transparentIndex : -1;
    else if (localTable)
        transparent = backgroundIndex;

    CBitReader indices(writer->getData(), writer->getByteLength(),
                       CBitReader::kLeastSignificantFirst, 0);
    auto fillRow = [&](int32_t y) {
        auto* row = reinterpret_cast<uint32_t*>(image->getPixels() + int64_t(y) * image->getStride());
        for (int32_t x = 0; x < width; ++x) {
            auto index = int32_t(indices.readBits(colourBits));
            uint32_t value = index == transparent ? 0 : colours[size_t(index)] | 0xFF000000u;
            // Channel bytes are R, G, B, A in memory whatever the host order.
            auto* bytes = reinterpret_cast<uint8_t*>(row + x);
            bytes[0] = uint8_t(value);
            bytes[1] = uint8_t(value >> 8);
            bytes[2] = uint8_t(value >> 16);
            bytes[3] = uint8_t(value >> 24);
        }
    };
    if (interlaced) {
        static const int32_t kStart[4] = {0, 4, 2, 1};
        static const int32_t kStep[4] = {8, 8, 4, 2};
        for (int32_t pass = 0; pass < 4; ++pass)
            for (int32_t y = kStart[pass]; y < height; y += kStep[pass])
                fillRow(y);
    } else {
        for (int32_t y = 0; y < height; ++y)
            fillRow(y);
    }
    return image;
}

}  // namespace

CGIFImageLoader::CGIFImageLoader() = default;
CGIFImageLoader::~CGIFImageLoader() = default;

P<IImage> CGIFImageLoader::tryLoadImage(IInStream* stream, const SImageLoadOptions& /*options*/) {
    P<IURI> uri = stream->getURI();
    if (!hasGIFName(uri.get()))
        return nullptr;
    return decode(stream, uri.get());
}

P<IImage> CGIFImageLoader::tryLoadImage(const IURI* uri, const SImageLoadOptions& options) {
    if (!options.getBool(kIgnoreExtension) && !hasGIFName(uri))
        return nullptr;
    P<IInStream> stream = openInStream(uri, kShareRead);
    return tryLoadImage(stream.get(), SImageLoadOptions());
}

P<IImage> CGIFImageLoader::loadImage(IInStream* stream, const SImageLoadOptions& options) {
    P<IImage> image = tryLoadImage(stream, options);
    if (!image)
        throw CFileFormatNotSupportedError(stream->getURI().get());
    return image;
}

P<IImage> CGIFImageLoader::loadImage(const IURI* uri, const SImageLoadOptions& options) {
    return tryLoadImage(uri, options);
}

}  // namespace peru::gui
