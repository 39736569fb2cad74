// quorvane/image.h: decoded pictures: premultiplied R,G,B,A bytes, upright (EXIF
// orientation applied), and no larger than the motion they are shown in needs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/moviedisc/core/page_allocator.h"

namespace quorvane {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t, PageAllocator<uint8_t>> rgba;  // premultiplied, width * height * 4
    bool opaque = false;  // every alpha is 255: painters may skip what lies beneath
};

/// Largest picture the engine decodes, checked before any pixel memory is taken.
constexpr int64_t kMaxPicturePixels = 200'000'000;

/// Decodes a picture file (JPEG through libjpeg at the smallest DCT scale whose size
/// reaches needLongSide, other formats through FFmpeg), turns it upright by its EXIF
/// orientation and shrinks it so that its longer side is about needLongSide (never
/// enlarges). needLongSide 0 keeps the decoded size. Throws EngineError naming the file.
std::shared_ptr<Image> loadImage(const std::string& path, int needLongSide);

/// The EXIF orientation (1..8) in the bytes of an APP1 "Exif" segment, or 1.
int exifOrientation(const uint8_t* data, size_t size);

}  // namespace quorvane
