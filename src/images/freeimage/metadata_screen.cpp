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

using peru::gui::format::jpg::readExifTags;
using peru::gui::format::jpg::SExifTags;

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

/// The tags of the first EXIF block met (`found` tells whether it was met). A JPEG's
/// block follows the "Exif" signature; WebP files may leave it out.
void takeTags(const uint8_t* block, size_t size, bool signatureNeeded, bool& found,
              SExifTags& tags) {
    if (found)
        return;
    if (size >= kExifSignatureSize && std::memcmp(block, kExifSignature, kExifSignatureSize) == 0) {
        block += kExifSignatureSize;
        size -= kExifSignatureSize;
    } else if (signatureNeeded) {
        return;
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

/// The position of the next marker's code byte from `at` as libjpeg looks for it
/// between segments: other bytes skipped up to an FF, fill FFs skipped, FF 00 no
/// marker. `n` when there is none.
size_t nextMarker(const std::string& in, size_t at) {
    const size_t n = in.size();
    const uint8_t* data = bytesOf(in);
    while (at < n) {
        while (at < n && data[at] != 0xFF)
            ++at;
        while (at < n && data[at] == 0xFF)
            ++at;
        if (at >= n || data[at] != 0x00)
            return at;
        ++at;
    }
    return n;
}

/// The end of entropy-coded data from `at`: the first FF (of a run of fill FFs) that
/// starts a marker other than a restart. Restarts and stuffed FF 00 are data, as for
/// libjpeg's decoders.
size_t entropyEnd(const std::string& in, size_t at) {
    const size_t n = in.size();
    const uint8_t* data = bytesOf(in);
    while (at < n) {
        if (data[at] != 0xFF) {
            ++at;
            continue;
        }
        size_t code = at + 1;
        while (code < n && data[code] == 0xFF)
            ++code;
        if (code >= n)
            return n;
        if (data[code] != 0x00 && (data[code] < 0xD0 || data[code] > 0xD7))
            return at;
        at = code + 1;
    }
    return n;
}

/// Whether libjpeg reads a length after the marker: frames, tables, scans, restart
/// intervals, line counts, application segments and comments. libjpeg stops at any
/// other marker, but FreeImage lets it go on after an unknown one, as after a restart.
bool hasLength(uint8_t marker) {
    return (marker >= 0xC0 && marker <= 0xCF) || (marker >= 0xDA && marker <= 0xDD) ||
           (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
}

/// `in` without its APP1 segments other than XMP. With `headerOnly` the copy ends
/// after the first scan header (an end marker added); false when `in` ends before
/// it, which a shortened read of the file needs to know. `pictureEnd` is where the
/// copy of what follows the end marker starts (the copy's size without one).
bool jpegWithoutExif(const std::string& in, bool headerOnly, std::string& out, SExifTags& tags,
                     size_t& pictureEnd) {
    const size_t n = in.size();
    const uint8_t* data = bytesOf(in);
    out.clear();
    pictureEnd = std::string::npos;
    if (n < 2 || data[0] != 0xFF || data[1] != 0xD8) {
        out = in;  // libjpeg refuses it at once
        return true;
    }
    out.assign(in, 0, 2);
    bool tagsFound = false;
    size_t at = 2;
    for (;;) {
        const size_t code = nextMarker(in, at);
        if (code >= n) {
            out.append(in, at, n - at);
            return !headerOnly;
        }
        const uint8_t marker = data[code];
        const size_t afterCode = code + 1;
        if (marker == 0xD9) {  // end of image: what follows is for the decoder to judge
            out.append(in, at, afterCode - at);
            pictureEnd = out.size();
            out.append(in, afterCode, n - afterCode);
            return true;
        }
        if (!hasLength(marker)) {
            out.append(in, at, afterCode - at);
            at = afterCode;
            continue;
        }
        if (n - afterCode < 2) {
            out.append(in, at, n - at);
            return !headerOnly;
        }
        // A length under 2 holds no body: libjpeg goes on after the length bytes.
        const size_t length =
            std::max<size_t>(size_t(data[afterCode]) << 8 | data[afterCode + 1], 2);
        const size_t end = afterCode + length;
        const size_t bodyAt = afterCode + 2;
        const size_t bodySize = std::min(end, n) - bodyAt;
        if (marker == 0xE1 && !isXmp(data + bodyAt, bodySize)) {
            out.append(in, at, code - 1 - at);  // the garbage and fill before the FF
            takeTags(data + bodyAt, bodySize, true, tagsFound, tags);
            if (end > n)
                return !headerOnly;  // the rest of the file was the segment's
            at = end;
            continue;
        }
        if (end > n) {
            out.append(in, at, n - at);  // the rest of the file is the segment's body
            return !headerOnly;
        }
        out.append(in, at, end - at);
        at = end;
        if (marker == 0xDA) {  // start of scan
            if (headerOnly) {
                out.append("\xFF\xD9", 2);
                return true;
            }
            const size_t dataEnd = entropyEnd(in, at);
            out.append(in, at, dataEnd - at);
            at = dataEnd;
        }
    }
}

/// Whether an "Exif" APP1 segment is left before `end` in the copy, wherever it
/// starts: the last guard should libjpeg find a segment where the walk above found
/// none. Data that follows the picture (a second picture of the camera's) is not read.
bool hasExifSegment(const std::string& copy, size_t end) {
    static const char kSegment[] = "\xFF\xE1";
    end = std::min(end, copy.size());
    for (size_t at = copy.find(kSegment, 0, 2); at != std::string::npos && at + 10 <= end;
         at = copy.find(kSegment, at + 1, 2))
        if (copy.compare(at + 4, kExifSignatureSize, kExifSignature, kExifSignatureSize) == 0)
            return true;
    return false;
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
            takeTags(data + body, held, false, tagsFound, tags);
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

bool isScreened(FREE_IMAGE_FORMAT format) {
    return format == FIF_JPEG || format == FIF_WEBP || format == FIF_PSD || format == FIF_JXR;
}

}  // namespace

FIBITMAP* loadScreened(int format, const std::string& path, int flags, SExifTags& tags) {
    const auto fif = FREE_IMAGE_FORMAT(format);
    if (!isScreened(fif))
        return FreeImage_Load(fif, path.c_str(), flags);
    if (fif == FIF_JXR || fif == FIF_PSD)
        return nullptr;
    std::string bytes;
    bool whole = false;
    const bool headerOnly = fif == FIF_JPEG && (flags & FIF_LOAD_NOPIXELS) != 0;
    if (!readFile(path, headerOnly ? kHeaderPrefix : 0, bytes, whole))
        return nullptr;
    if (bytes.size() > 0xFFFFFFFFu)
        return nullptr;  // FreeImage's memory streams count in 32 bits
    if (fif == FIF_JPEG) {
        std::string copy;
        size_t pictureEnd = 0;
        if (!jpegWithoutExif(bytes, headerOnly, copy, tags, pictureEnd) && !whole) {
            if (!readFile(path, 0, bytes, whole))
                return nullptr;
            jpegWithoutExif(bytes, headerOnly, copy, tags, pictureEnd);
        }
        if (hasExifSegment(copy, pictureEnd))
            return nullptr;
        return loadFromBytes(fif, copy, flags);
    }
    webpWithoutExif(bytes, tags);
    return loadFromBytes(fif, bytes, flags);
}

}  // namespace freeimage
