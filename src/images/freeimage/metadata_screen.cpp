// images/freeimage/metadata_screen.cpp: the marker segments of a JPEG as libjpeg finds
// them and the chunks of a WebP, each copied without what would reach FreeImage's EXIF
// reader.
#include "images/freeimage/metadata_screen.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

#include <FreeImage.h>

namespace freeimage {

namespace {

using peru::gui::format::jpg::canHoldPicture;
using peru::gui::format::jpg::CJpegSegmentWalker;
using peru::gui::format::jpg::readExifTags;
using peru::gui::format::jpg::readJpegHeader;
using peru::gui::format::jpg::SExifTags;
using peru::gui::format::jpg::SJpegHeader;
using peru::gui::format::jpg::SJpegSegment;

// A JPEG's header segments nearly always fit; a larger header (an ICC profile, an
// MPF preview) reads the whole file.
constexpr size_t kHeaderPrefix = 256 * 1024;
constexpr char kExifSignature[] = "Exif\0\0";
constexpr size_t kExifSignatureSize = 6;
// FreeImage keeps an APP1 segment that begins with this (its zero counted) as XMP text.
constexpr char kXmpSignature[] = "http://ns.adobe.com/xap/1.0/";
constexpr size_t kXmpSignatureSize = sizeof kXmpSignature;

const uint8_t* bytesOf(const std::string& text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

/// Up to `limit` bytes of the file (all of it for 0); false when it cannot be read.
/// `whole` tells whether the file ended within them.
bool readFile(const std::string& path, size_t limit, std::string& bytes, bool& whole) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    bytes.clear();
    char buffer[64 * 1024];
    whole = false;
    while (limit == 0 || bytes.size() < limit) {
        size_t want = sizeof buffer;
        if (limit != 0)
            want = std::min(want, limit - bytes.size());
        file.read(buffer, std::streamsize(want));
        bytes.append(buffer, size_t(file.gcount()));
        if (!file) {
            whole = file.eof();
            return whole;
        }
    }
    whole = file.peek() == std::char_traits<char>::eof();
    return true;
}

/// The tags of a WebP's first EXIF chunk (`found` tells whether it was met), which may
/// leave out the "Exif" signature of a JPEG's block.
void takeTags(const uint8_t* block, size_t size, bool& found, SExifTags& tags) {
    if (found)
        return;
    if (size >= kExifSignatureSize && std::memcmp(block, kExifSignature, kExifSignatureSize) == 0) {
        block += kExifSignatureSize;
        size -= kExifSignatureSize;
    }
    tags = readExifTags(block, size);
    found = true;
}

// ---- JPEG ----

/// Whether FreeImage may keep this APP1 body: XMP text only. Every other APP1 (EXIF,
/// and the short ones FreeImage compares past their end) is cut.
bool isXmp(const uint8_t* body, size_t size) {
    return size > kXmpSignatureSize && std::memcmp(body, kXmpSignature, kXmpSignatureSize) == 0;
}

bool isCutApp1(const uint8_t* data, const SJpegSegment& segment) {
    return segment.marker == 0xE1 && !isXmp(data + segment.body, segment.bodySize);
}

/// `in` without its APP1 segments other than XMP, segments walked as libjpeg walks
/// them. With `headerOnly` the copy ends after the first scan header (an end marker
/// added); false when `in` ends before it, which a shortened read of the file needs to
/// know. `pictureEnd` is where the copy of what follows the end marker starts (the
/// copy's size without one).
bool jpegWithoutExif(const std::string& in, bool headerOnly, std::string& out, size_t& pictureEnd) {
    const size_t n = in.size();
    const uint8_t* data = bytesOf(in);
    out.clear();
    pictureEnd = std::string::npos;
    CJpegSegmentWalker walker(data, n);
    if (!walker.isJpeg()) {
        out = in;  // libjpeg refuses it at once
        return true;
    }
    out.assign(in, 0, 2);
    SJpegSegment segment;
    while (walker.next(segment)) {
        if (segment.marker == 0xD9) {  // end of image: what follows is for the decoder to judge
            out.append(in, segment.from, segment.end - segment.from);
            pictureEnd = out.size();
            out.append(in, segment.end, n - segment.end);
            return true;
        }
        if (segment.hasLength && isCutApp1(data, segment)) {
            // the garbage and fill before the marker's FF
            out.append(in, segment.from, segment.code - 1 - segment.from);
            if (segment.end > n)
                return !headerOnly;  // the rest of the file was the segment's
            continue;
        }
        if (segment.end > n) {
            out.append(in, segment.from, n - segment.from);  // the rest is the segment's
            return !headerOnly;
        }
        out.append(in, segment.from, segment.end - segment.from);
        if (segment.marker == 0xDA && headerOnly) {
            out.append("\xFF\xD9", 2);
            return true;
        }
    }
    out.append(in, walker.position(), n - walker.position());
    return !headerOnly;
}

/// Whether the copy still holds an APP1 segment that is not XMP before `end`, walked
/// as libjpeg will walk it: bytes spliced together around a cut segment may make a
/// marker where the first walk found none. Data that follows the picture (a second
/// picture of the camera's) is not read.
bool hasCutSegmentLeft(const std::string& copy, size_t end) {
    end = std::min(end, copy.size());
    CJpegSegmentWalker walker(bytesOf(copy), end);
    SJpegSegment segment;
    while (walker.next(segment))
        if (segment.hasLength && isCutApp1(bytesOf(copy), segment))
            return true;
    return false;
}

/// The size of the file at `path`; 0 when it cannot be told.
uint64_t fileSizeOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const auto size = file ? std::streamoff(file.tellg()) : std::streamoff(0);
    return size > 0 ? uint64_t(size) : 0;
}

// ---- WebP ----

uint32_t little32(const uint8_t* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

/// `bytes` with its "EXIF" chunks renamed and the EXIF flag of its VP8X chunk
/// cleared, as libwebp's demuxer walks them (each chunk padded to an even size).
void webpWithoutExif(std::string& bytes, SExifTags& tags) {
    auto* data = reinterpret_cast<uint8_t*>(bytes.data());
    const size_t n = bytes.size();
    if (n < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WEBP", 4) != 0)
        return;
    bool tagsFound = false;
    for (size_t at = 12; at <= n && n - at >= 8;) {
        const size_t size = little32(data + at + 4);
        const size_t body = at + 8;
        const size_t held = std::min(size, n - body);
        if (std::memcmp(data + at, "VP8X", 4) == 0 && held >= 1)
            data[body] &= uint8_t(~0x08);
        if (std::memcmp(data + at, "EXIF", 4) == 0) {
            takeTags(data + body, held, tagsFound, tags);
            std::memcpy(data + at, "exif", 4);
        }
        if (size > n - body)
            return;
        at = body + size + (size & 1);
    }
}

FIBITMAP* loadFromBytes(FREE_IMAGE_FORMAT format, std::string& bytes, int flags) {
    FIMEMORY* memory =
        FreeImage_OpenMemory(reinterpret_cast<BYTE*>(bytes.data()), DWORD(bytes.size()));
    if (!memory)
        return nullptr;
    FIBITMAP* bitmap = FreeImage_LoadFromMemory(format, memory, flags);
    FreeImage_CloseMemory(memory);
    return bitmap;
}

/// Whether every chunk of an MNG or JNG file lies inside it: FreeImage's reader
/// allocates a chunk's declared length before it reads a byte of it.
bool chunksLieInside(const std::string& bytes) {
    const uint8_t* data = bytesOf(bytes);
    const size_t n = bytes.size();
    for (size_t at = 8; at < n;) {
        if (n - at < 12)
            return false;
        const size_t length = size_t(data[at]) << 24 | size_t(data[at + 1]) << 16 |
                              size_t(data[at + 2]) << 8 | data[at + 3];
        if (length > n - at - 12)
            return false;
        if (std::memcmp(data + at + 4, "MEND", 4) == 0 ||
            std::memcmp(data + at + 4, "IEND", 4) == 0)
            return true;
        at += 12 + length;
    }
    return true;
}

bool isScreened(FREE_IMAGE_FORMAT format) {
    return format == FIF_JPEG || format == FIF_WEBP || format == FIF_PSD || format == FIF_JXR;
}

/// Up to `limit` bytes of the JPEG at `path`, or all of it when its header reaches
/// beyond them; its size and its header. False when it cannot be read.
bool readJpeg(const std::string& path, size_t limit, std::string& bytes, SJpegHeader& header,
              uint64_t& fileSize) {
    bool whole = false;
    if (!readFile(path, limit, bytes, whole))
        return false;
    header = readJpegHeader(bytesOf(bytes), bytes.size());
    if (!whole && header.scanData == 0) {
        if (!readFile(path, 0, bytes, whole))
            return false;
        header = readJpegHeader(bytesOf(bytes), bytes.size());
    }
    fileSize = whole ? bytes.size() : fileSizeOf(path);
    return true;
}

}  // namespace

bool readJpegFileHeader(const std::string& path, SJpegHeader& header, uint64_t& fileSize) {
    std::string bytes;
    return readJpeg(path, kHeaderPrefix, bytes, header, fileSize);
}

FIBITMAP* loadScreened(int format, const std::string& path, int flags, SExifTags& tags) {
    const auto fif = FREE_IMAGE_FORMAT(format);
    if (fif == FIF_MNG || fif == FIF_JNG) {
        std::string bytes;
        bool whole = false;
        if (!readFile(path, 0, bytes, whole) || !chunksLieInside(bytes))
            return nullptr;
    }
    if (!isScreened(fif))
        return FreeImage_Load(fif, path.c_str(), flags);
    if (fif == FIF_JXR || fif == FIF_PSD)
        return nullptr;
    std::string bytes;
    if (fif == FIF_JPEG) {
        const bool headerOnly = (flags & FIF_LOAD_NOPIXELS) != 0;
        SJpegHeader header;
        uint64_t fileSize = 0;
        if (!readJpeg(path, headerOnly ? kHeaderPrefix : 0, bytes, header, fileSize))
            return nullptr;
        // Refused before the decoder allocates for a picture the file cannot hold.
        if (!canHoldPicture(header, fileSize) || bytes.size() > 0xFFFFFFFFu)
            return nullptr;  // (FreeImage's memory streams count in 32 bits)
        tags = header.tags;
        std::string copy;
        size_t pictureEnd = 0;
        jpegWithoutExif(bytes, headerOnly, copy, pictureEnd);
        if (hasCutSegmentLeft(copy, pictureEnd))
            return nullptr;
        return loadFromBytes(fif, copy, flags);
    }
    bool whole = false;
    if (!readFile(path, 0, bytes, whole) || bytes.size() > 0xFFFFFFFFu)
        return nullptr;
    webpWithoutExif(bytes, tags);
    return loadFromBytes(fif, bytes, flags);
}

}  // namespace freeimage
