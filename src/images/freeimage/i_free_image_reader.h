// images/freeimage/i_free_image_reader.h: a photo read through FreeImage,
// upright and fitted into a requested size.
#pragma once

#include <cstdint>

#include "images_freeimage_export.h"
#include "peru/i_base.h"

namespace freeimage {

/// Placement of the fitted picture inside the target: left, top, right and
/// bottom (exclusive) in pixels.
struct SPictureRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

/// One picture file: load it (turned upright by its EXIF orientation plus an
/// extra rotation, 32 bits per pixel), read its EXIF and IPTC tags, and copy
/// it fitted into the target size with a border. Its reference count is
/// `peru::IBase`'s.
class IMAGES_FREEIMAGE_EXPORT IFreeImageReader : public virtual peru::IBase {
public:
    /// Loads the picture; raises `CError` (code 0, the file's URL) when no
    /// bitmap results.
    virtual void load() = 0;
    /// Reads only the tags; the picture is dropped again. Never raises.
    virtual void loadMetadata() = 0;
    /// Reads the header alone: true when `load` would take the file (a
    /// picture of the format its name gives, within the pixel budget). Reads
    /// no pixels and keeps nothing. Never raises.
    virtual bool probe() = 0;
    /// Extra rotation in radians (counter-clockwise), added at the next load.
    virtual void setRotation(double radians) = 0;
    /// The target width, or the bitmap's when no target size is set.
    virtual int32_t getWidth() = 0;
    virtual int32_t getHeight() = 0;
    /// The target size; 0 x 0 stands for the bitmap's own size.
    virtual void setSize(int32_t width, int32_t height) = 0;
    /// Writes the fitted picture, rows top-down, into target width x target
    /// height pixels of 4 bytes (blue, green, red, alpha) `stride` bytes apart.
    /// Nothing is written without a bitmap.
    virtual void copyPixels(uint8_t* dest, int32_t stride) = 0;
    virtual void unload() = 0;
    /// "DateTimeOriginal", else "DateTime", else "". Owned by the reader.
    virtual const char* getDateTime() = 0;
    /// The camera model ("Model") or "". Owned by the reader.
    virtual const char* getModel() = 0;
    /// 1 upright, 2 turned left, 3 upside down, 4 turned right, from the EXIF
    /// orientation (6, 3 and 8; every other value reads as upright).
    virtual int32_t getOrientation() = 0;
    /// Alpha of the border pixels (low byte), 255 at first.
    virtual void setBackgroundAlpha(int32_t alpha) = 0;
    /// The fitted picture's place in the target; all 0 when it is empty.
    virtual SPictureRect getPictureRect() = 0;
};

}  // namespace freeimage
