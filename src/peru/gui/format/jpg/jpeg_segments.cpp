// peru/gui/format/jpg/jpeg_segments.cpp: libjpeg's way between markers, the frame header's
// blocks and the EXIF blocks before the first scan.
#include "peru/gui/format/jpg/jpeg_segments.h"

#include <algorithm>
#include <cstring>

namespace peru::gui::format::jpg {

namespace {

constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kApp1 = 0xE1;

/// Whether libjpeg reads a length after the marker: frames, tables, scans, restart
/// intervals, line counts, application segments and comments. libjpeg stops at any
/// other marker, but FreeImage lets it go on after an unknown one, as after a restart.
bool hasLengthField(uint8_t marker) {
    return (marker >= 0xC0 && marker <= 0xCF) || (marker >= 0xDA && marker <= 0xDD) ||
           (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
}

/// SOF0 to SOF15 but DHT (C4), JPG (C8) and DAC (CC).
bool isFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

uint64_t ceilDiv(uint64_t value, uint64_t by) { return (value + by - 1) / by; }

/// The frame's size and its components' blocks; false when the body is too short.
bool readFrame(const uint8_t* body, size_t size, SJpegHeader& header) {
    if (size < 6)
        return false;
    header.height = uint32_t(body[1]) << 8 | body[2];
    header.width = uint32_t(body[3]) << 8 | body[4];
    const size_t components = body[5];
    if (size < 6 + components * 3)
        return false;
    uint32_t maxH = 1, maxV = 1;
    for (size_t i = 0; i < components; ++i) {
        const uint8_t sampling = body[6 + i * 3 + 1];
        maxH = std::max<uint32_t>(maxH, sampling >> 4);
        maxV = std::max<uint32_t>(maxV, sampling & 0x0F);
    }
    header.blocks = 0;
    for (size_t i = 0; i < components; ++i) {
        const uint8_t sampling = body[6 + i * 3 + 1];
        const uint64_t h = std::max(1, sampling >> 4), v = std::max(1, sampling & 0x0F);
        header.blocks += ceilDiv(ceilDiv(header.width * h, maxH), 8) *
                         ceilDiv(ceilDiv(header.height * v, maxV), 8);
    }
    return true;
}

/// Adds the tags of one EXIF block that earlier blocks did not hold.
void mergeTags(const SExifTags& block, SExifTags& tags) {
    if (block.hasOrientation && !tags.hasOrientation) {
        tags.orientation = block.orientation;
        tags.hasOrientation = true;
    }
    for (auto [from, to] : {std::pair{&block.model, &tags.model},
                            {&block.dateTime, &tags.dateTime},
                            {&block.dateTimeOriginal, &tags.dateTimeOriginal}})
        if (to->empty())
            *to = *from;
}

}  // namespace

CJpegSegmentWalker::CJpegSegmentWalker(const uint8_t* data, size_t size)
    : m_data(data), m_size(data ? size : 0),
      m_isJpeg(m_size >= 2 && data[0] == 0xFF && data[1] == 0xD8) {
    if (!m_isJpeg)
        m_at = m_size;
}

size_t CJpegSegmentWalker::nextMarker(size_t at) const {
    while (at < m_size) {
        while (at < m_size && m_data[at] != 0xFF)
            ++at;
        while (at < m_size && m_data[at] == 0xFF)
            ++at;
        if (at >= m_size || m_data[at] != 0x00)
            return at;
        ++at;
    }
    return m_size;
}

/// The first FF (of a run of fill FFs) that starts a marker other than a restart:
/// restarts and stuffed FF 00 are data, as for libjpeg's decoders.
size_t CJpegSegmentWalker::entropyEnd(size_t at) const {
    while (at < m_size) {
        if (m_data[at] != 0xFF) {
            ++at;
            continue;
        }
        size_t code = at + 1;
        while (code < m_size && m_data[code] == 0xFF)
            ++code;
        if (code >= m_size)
            return m_size;
        if (m_data[code] != 0x00 && (m_data[code] < 0xD0 || m_data[code] > 0xD7))
            return at;
        at = code + 1;
    }
    return m_size;
}

bool CJpegSegmentWalker::next(SJpegSegment& segment) {
    if (m_at >= m_size)
        return false;
    const size_t code = nextMarker(m_inScan ? entropyEnd(m_at) : m_at);
    if (code >= m_size)
        return false;
    m_inScan = false;
    segment = SJpegSegment();
    segment.from = m_at;
    segment.code = code;
    segment.marker = m_data[code];
    segment.hasLength = hasLengthField(segment.marker);
    segment.end = code + 1;
    if (segment.hasLength) {
        if (m_size - segment.end < 2) {
            segment.end += 2;
            segment.body = m_size;
        } else {
            const size_t length = size_t(m_data[code + 1]) << 8 | m_data[code + 2];
            segment.badLength = length < 2;
            segment.body = code + 3;
            segment.end = code + 1 + std::max<size_t>(length, 2);
            segment.bodySize = std::min(segment.end, m_size) - segment.body;
        }
        m_inScan = segment.marker == kStartOfScan;
    }
    m_at = std::min(segment.end, m_size);
    return true;
}

bool isExifBody(const uint8_t* body, size_t size) {
    return size >= 6 && std::memcmp(body, "Exif\0\0", 6) == 0;
}

SJpegHeader readJpegHeader(const uint8_t* data, size_t size) {
    SJpegHeader header;
    CJpegSegmentWalker walker(data, size);
    bool exifEnded = false;
    SJpegSegment segment;
    while (walker.next(segment)) {
        if (segment.marker == kEndOfImage)
            break;
        if (!segment.hasLength)
            continue;
        exifEnded = exifEnded || segment.badLength;
        const uint8_t* body = data + segment.body;
        if (segment.end > size)
            break;  // the bytes end inside the segment
        if (isFrame(segment.marker) && !header.hasFrame) {
            header.hasFrame = readFrame(body, segment.bodySize, header);
            header.frameMarker = segment.marker;
        } else if (segment.marker == kApp1 && !exifEnded && isExifBody(body, segment.bodySize)) {
            mergeTags(readExifTags(body + 6, segment.bodySize - 6), header.tags);
        } else if (segment.marker == kStartOfScan) {
            header.scanData = segment.end;
            break;
        }
    }
    if (!header.hasFrame) {
        header.width = header.height = 0;
        header.blocks = 0;
    }
    return header;
}

bool canHoldPicture(const SJpegHeader& header, uint64_t fileSize) {
    if (!header.hasFrame || header.blocks == 0 || header.scanData == 0 ||
        header.scanData > fileSize)
        return false;
    return header.blocks <= (fileSize - header.scanData) * 8;
}

}  // namespace peru::gui::format::jpg
