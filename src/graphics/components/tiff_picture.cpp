// graphics/components/tiff_picture.cpp: libtiff over the bytes in memory.
#include "graphics/components/tiff_picture.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include <tiffio.h>

#include "graphics/picture_size.h"

namespace graphics::components {

namespace {

/// The bytes as libtiff's client file: read and seek only.
struct SMemoryFile {
    const uint8_t* bytes;
    uint64_t size;
    uint64_t at = 0;
};

tmsize_t readBytes(thandle_t handle, void* buffer, tmsize_t wanted) {
    auto* file = static_cast<SMemoryFile*>(handle);
    if (wanted <= 0 || file->at >= file->size)
        return 0;
    const uint64_t count = std::min<uint64_t>(uint64_t(wanted), file->size - file->at);
    std::memcpy(buffer, file->bytes + file->at, size_t(count));
    file->at += count;
    return tmsize_t(count);
}

tmsize_t writeNothing(thandle_t, void*, tmsize_t) { return -1; }

toff_t seekTo(thandle_t handle, toff_t offset, int whence) {
    auto* file = static_cast<SMemoryFile*>(handle);
    const uint64_t base = whence == SEEK_CUR ? file->at : whence == SEEK_END ? file->size : 0;
    if (offset > UINT64_MAX - base)
        return toff_t(-1);
    file->at = base + offset;
    return file->at;
}

int closeNothing(thandle_t) { return 0; }
toff_t sizeOf(thandle_t handle) { return static_cast<SMemoryFile*>(handle)->size; }
int mapNothing(thandle_t, void**, toff_t*) { return 0; }
void unmapNothing(thandle_t, void*, toff_t) {}

/// Notes the error; 1 keeps libtiff's process-wide handler out of it.
int noteError(TIFF*, void* failed, const char*, const char*, va_list) {
    *static_cast<bool*>(failed) = true;
    return 1;
}
int dropWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

/// At most how many bytes of picture one byte of data can make, by compression:
/// zlib's limit for deflate, a 12-bit code of at most 4096 bytes for LZW, a 2-byte
/// run of 128 for PackBits, one bit per 8 x 8 block for JPEG; the others (LZMA,
/// Zstandard, fax codes among them) are taken at a generous 64 Ki.
uint64_t largestRatio(uint16_t compression) {
    switch (compression) {
    case COMPRESSION_NONE:
        return 1;
    case COMPRESSION_PACKBITS:
        return 64;
    case COMPRESSION_JPEG:
    case COMPRESSION_OJPEG:
        return 512;
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
        return 1032;
    case COMPRESSION_LZW:
        return 4096 * 8 / 9;
    default:
        return 1 << 16;
    }
}

/// Whether the file's bytes can hold the picture its directory declares: every strip
/// or tile inside the file and not empty, and the bytes they cover together (strips
/// that overlap count once) enough for the picture at the compression's largest
/// ratio. libtiff's reader would otherwise be handed a raster of the whole declared
/// size before it finds the data missing.
bool canHoldPicture(TIFF* tiff, uint64_t fileSize, uint32_t height) {
    const bool tiled = TIFFIsTiled(tiff) != 0;
    const uint32_t pieces = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    if (pieces == 0)
        return false;
    std::vector<std::pair<uint64_t, uint64_t>> ranges;
    ranges.reserve(pieces);
    for (uint32_t i = 0; i < pieces; ++i) {
        int failed = 0;
        const uint64_t offset = TIFFGetStrileOffsetWithErr(tiff, i, &failed);
        const uint64_t count = TIFFGetStrileByteCountWithErr(tiff, i, &failed);
        if (failed || count == 0 || offset > fileSize || count > fileSize - offset)
            return false;
        ranges.emplace_back(offset, offset + count);
    }
    std::sort(ranges.begin(), ranges.end());
    uint64_t held = 0, reached = 0;
    for (const auto& [begin, end] : ranges) {
        const uint64_t from = std::max(begin, reached);
        if (end > from)
            held += end - from;
        reached = std::max(reached, end);
    }
    uint16_t planar = PLANARCONFIG_CONTIG, samples = 1, compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    // Within 64 bits: the pixel budget keeps width x height below 2^28.
    const uint64_t picture = tiled ? uint64_t(TIFFTileSize64(tiff)) * pieces
                                   : uint64_t(TIFFScanlineSize64(tiff)) * height *
                                         (planar == PLANARCONFIG_SEPARATE ? samples : 1);
    if (picture == 0)
        return false;
    const uint64_t ratio = largestRatio(compression);
    return held >= (picture + ratio - 1) / ratio;
}

/// Closes libtiff's handle.
struct STiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

}  // namespace

bool isTiff(const uint8_t* bytes, size_t size) {
    if (size < 4)
        return false;
    if (bytes[0] == 'I' && bytes[1] == 'I')
        return bytes[3] == 0 && (bytes[2] == 42 || bytes[2] == 43);
    if (bytes[0] == 'M' && bytes[1] == 'M')
        return bytes[2] == 0 && (bytes[3] == 42 || bytes[3] == 43);
    return false;
}

wxImage decodeTiff(const uint8_t* bytes, size_t size) {
    SMemoryFile file{bytes, size};
    bool failed = false;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options)
        throw std::bad_alloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, &noteError, &failed);
    TIFFOpenOptionsSetWarningHandlerExtR(options, &dropWarning, nullptr);
    // libtiff's own buffers (a strip, a tile) stay within a picture's worth of bytes.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(kMaxPicturePixels) * 4);
    std::unique_ptr<TIFF, STiffCloser> tiff(
        TIFFClientOpenExt("picture", "rm", &file, &readBytes, &writeNothing, &seekTo, &closeNothing,
                          &sizeOf, &mapNothing, &unmapNothing, options));
    TIFFOpenOptionsFree(options);
    uint32_t width = 0, height = 0;
    if (!tiff || failed || !TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) || width == 0 || height == 0 ||
        int64_t(width) * height > kMaxPicturePixels || !canHoldPicture(tiff.get(), size, height))
        return wxImage();
    std::vector<uint32_t> raster(size_t(width) * height);
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT,
                                   1) ||
        failed)
        return wxImage();
    uint16_t extraCount = 0;
    const uint16_t* extra = nullptr;
    const bool alpha =
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_EXTRASAMPLES, &extraCount, &extra) == 1 &&
        extraCount > 0;
    wxImage image(int(width), int(height), false);
    if (alpha)
        image.SetAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* a = alpha ? image.GetAlpha() : nullptr;
    for (size_t i = 0; i < raster.size(); ++i) {
        rgb[3 * i] = TIFFGetR(raster[i]);
        rgb[3 * i + 1] = TIFFGetG(raster[i]);
        rgb[3 * i + 2] = TIFFGetB(raster[i]);
        if (a)
            a[i] = TIFFGetA(raster[i]);
    }
    return image;
}

}  // namespace graphics::components
