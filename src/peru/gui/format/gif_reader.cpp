// peru/gui/format/gif_reader.cpp: GIF blocks, LZW data and row order.
#include "peru/gui/format/gif_reader.h"

#include <algorithm>
#include <cstring>

#include "peru/bit_reader.h"
#include "peru/bit_writer.h"
#include "peru/data_in_stream.h"
#include "peru/file_error.h"
#include "peru/gui/format/picture_budget.h"
#include "peru/lzw_decoder.h"
#include "peru/stream_error.h"

namespace peru::gui {

namespace {

constexpr int32_t kMaxCodeWidth = 12;
constexpr int64_t kWriterGrowth = 8192;

// The index buffer grows by a fixed step; a step of 8192 bytes made large
// pictures quadratic (a 2048 x 2048 picture copied its buffer 512 times).
// An eighth of the size the header announces keeps it to a few copies, and
// a crafted header that announces a huge picture over little data still
// reserves only that eighth (at most 32 MB).
int32_t writerGrowthFor(int64_t pixelCount) {
    return int32_t(std::max(kWriterGrowth, pixelCount / 8));
}

std::vector<uint32_t> readColourTable(CDataInStream& in, unsigned char flags) {
    const int32_t entries = 2 << (flags & 7);
    uint8_t rgb[3 * 256];
    in.readFully(rgb, 3 * entries);
    std::vector<uint32_t> table(size_t(entries), 0);
    for (int32_t i = 0; i < entries; ++i)
        table[size_t(i)] = uint32_t(rgb[3 * i]) | uint32_t(rgb[3 * i + 1]) << 8 |
                           uint32_t(rgb[3 * i + 2]) << 16;
    return table;
}

void skipSubBlocks(CDataInStream& in) {
    for (int32_t length = in.readUInt8(); length != 0; length = in.readUInt8())
        in.skipFully(length);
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

/// The decoded indices in the order of the image's rows.
void placeRows(const uint8_t* decoded, bool interlaced, SGIFImage& image) {
    const size_t width = size_t(image.width);
    image.indices.resize(width * size_t(image.height));
    if (image.indices.empty())
        return;  // no data at all: nothing to copy
    if (!interlaced) {
        std::memcpy(image.indices.data(), decoded, image.indices.size());
        return;
    }
    static const int32_t kStart[4] = {0, 4, 2, 1};
    static const int32_t kStep[4] = {8, 8, 4, 2};
    for (int32_t pass = 0; pass < 4; ++pass)
        for (int32_t y = kStart[pass]; y < image.height; y += kStep[pass], decoded += width)
            std::memcpy(image.indices.data() + size_t(y) * width, decoded, width);
}

}  // namespace

CGIFReader::CGIFReader(IInStream* stream, const IURI* uri)
    : m_in(newObject<CDataInStream>(stream)), m_uri(uri ? uri->clone() : nullptr) {
    uint8_t signature[3];
    m_in->readFully(signature, 3);
    if (std::memcmp(signature, "GIF", 3) != 0)
        throw CFileCorruptedError(m_uri.get());
    m_in->skipFully(3);  // version

    uint8_t screen[7];
    m_in->readFully(screen, 7);
    m_screenWidth = screen[0] | screen[1] << 8;
    m_screenHeight = screen[2] | screen[3] << 8;
    m_backgroundIndex = screen[5];
    if (screen[4] & 0x80)
        m_globalColours = readColourTable(*m_in, screen[4]);
}

CGIFReader::~CGIFReader() = default;

bool CGIFReader::readImage(SGIFImage& image) {
    uint8_t introducer = m_in->readUInt8();
    while (introducer == 0x21) {
        const uint8_t label = m_in->readUInt8();
        int32_t length = m_in->readUInt8();
        if (label == 0xF9 && length == 4) {
            uint8_t control[4];
            m_in->readFully(control, 4);
            m_control.seen = true;
            m_control.flags = control[0];
            m_control.delay = uint16_t(control[1] | control[2] << 8);
            m_control.transparentIndex = control[3];
            length = m_in->readUInt8();
        }
        if (length != 0) {
            m_in->skipFully(length);
            skipSubBlocks(*m_in);
        }
        introducer = m_in->readUInt8();
    }
    if (introducer == 0x3B)
        return false;
    if (introducer != 0x2C)
        throw CFileCorruptedError(m_uri.get());

    uint8_t descriptor[9];
    m_in->readFully(descriptor, 9);
    image = SGIFImage();
    image.left = descriptor[0] | descriptor[1] << 8;
    image.top = descriptor[2] | descriptor[3] << 8;
    image.width = descriptor[4] | descriptor[5] << 8;
    image.height = descriptor[6] | descriptor[7] << 8;
    const uint8_t flags = descriptor[8];
    image.localTable = flags & 0x80;
    image.colours = image.localTable ? readColourTable(*m_in, flags) : m_globalColours;
    image.control = m_control;
    const int32_t minimumCodeSize = m_in->readUInt8();
    // Sizes above 11 leave no room in the 4096-entry table for the literals
    // and the clear and end codes.
    if (minimumCodeSize < 1 || minimumCodeSize > kMaxCodeWidth - 1)
        throw CFileCorruptedError(m_uri.get());
    checkPictureSize(image.width, image.height, m_uri.get());
    const int64_t pixelCount = int64_t(image.width) * image.height;

    // One byte per index; literals of wider codes keep their low 8 bits,
    // and indices beyond the colour table wrap into it.
    CLZWDecoder decoder(kMaxCodeWidth, (1 << minimumCodeSize) - 1, minimumCodeSize + 1, 8);
    auto writer =
        newObject<CBitWriter>(CBitReader::kLeastSignificantFirst, writerGrowthFor(pixelCount));
    decoder.setWriter(writer);
    // The index buffer's last byte is padded, so its length alone cannot
    // tell that indices are missing.
    if (decodeIndices(*m_in, decoder, pixelCount) < pixelCount)
        throw CEndOfStreamError(m_uri.get());
    placeRows(writer->getData(), flags & 0x40, image);
    if (!image.colours.empty()) {
        const uint8_t mask = uint8_t(image.colours.size() - 1);
        for (uint8_t& index : image.indices)
            index &= mask;
    }
    return true;
}

}  // namespace peru::gui
