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
    bool whole = false;   // all of the file's pixels: no need asks for more
};

/// The box a picture is fitted into on screen (its aspect kept), turned by rotation radians
/// clockwise; 0 x 0 keeps the decoded size.
struct PictureNeed {
    int width = 0;
    int height = 0;
    double rotation = 0;
};

/// Largest picture the engine decodes, checked before any pixel memory is taken.
constexpr int64_t kMaxPicturePixels = 200'000'000;

/// Decodes a picture file (JPEG through libjpeg at the smallest DCT scale whose size still
/// fills the need once fitted into it, other formats through FFmpeg), turns it upright by
/// its EXIF orientation and shrinks it to about the fitted size (never enlarges). Throws
/// EngineError naming the file.
std::shared_ptr<Image> loadImage(const std::string& path, const PictureNeed& need);

/// The share of an upright picture's full size that fills need once fitted (1 for no need).
double neededScale(int width, int height, const PictureNeed& need);

/// Whether a picture loadImage made serves need about as well as one decoded for it: not
/// smaller than the fitted size by more than a twentieth (unless it is whole) and no more
/// than a quarter larger.
bool servesNeed(const Image& image, const PictureNeed& need);

/// The EXIF orientation (1..8) in the bytes of an APP1 "Exif" segment, or 0 where the
/// segment holds none (or none that reads).
int exifOrientation(const uint8_t* data, size_t size);

}  // namespace quorvane
