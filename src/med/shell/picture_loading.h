// med/shell/picture_loading.h: a picture file's date, the picture with its date
// (full size or fitted for thumbnails, as a bitmap or, off the GUI thread, as
// an image) and its size, through the FreeImage reader. None of them raises:
// every failure gives an empty or default result.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include "med_export.h"

namespace med {

/// A picture and its date; the bitmap is null and the date invalid when the
/// file could not be loaded.
struct SPictureWithDate {
    std::unique_ptr<wxBitmap> bitmap;
    wxDateTime date;
};

/// A picture and its date as plain pixels, which any thread may make; the
/// image is invalid and the date invalid when the file could not be loaded.
struct SPictureImageWithDate {
    wxImage image;
    wxDateTime date;
};

/// The EXIF "DateTimeOriginal" (invalid when it does not read as a date);
/// without one the file's modification time (Linux keeps no creation time);
/// the current time when the file cannot be examined at all.
MED_EXPORT wxDateTime getPictureDate(const wxFileName& file);

/// The date the picture was taken, always valid: `getPictureDate`, else the
/// file's modification time (an EXIF date that does not read as one), else
/// now.
MED_EXPORT wxDateTime readPictureDate(const wxFileName& file);

/// The picture turned by its EXIF orientation plus `rotation` (radians),
/// and its EXIF date (invalid without one).
MED_EXPORT SPictureWithDate loadFullSizePictureWithDate(const wxFileName& file, double rotation);

/// The same fitted into `width` x (`width` / `aspect`, rounded up to even),
/// its aspect kept; an aspect of 0 or less counts as 16:9. JPEGs are decoded
/// at the smallest DCT scale that still covers the box.
MED_EXPORT SPictureWithDate loadPictureWithDate(const wxFileName& file, double rotation, int width,
                                                double aspect);
/// `loadPictureWithDate` as an image (no toolkit objects), for worker threads.
MED_EXPORT SPictureImageWithDate loadPictureImageWithDate(const wxFileName& file, double rotation,
                                                          int width, double aspect);

/// (0, 0), with "FreeImageHandler catch" in the editor log, when the file
/// does not load.
MED_EXPORT wxSize getPictureSize(const wxFileName& file);

/// Whether the file's header reads as a picture the loaders above take (the
/// format its name gives, within the pixel budget); no pixels are decoded.
/// Any thread.
MED_EXPORT bool probePicture(const wxFileName& file);

/// False for a picture whose file stops short or whose data is damaged (a JPEG
/// cut off by a broken copy), which would show a grey rest; true for any file it
/// cannot judge. Decodes a JPEG only when it does not end in its end marker. Any
/// thread.
MED_EXPORT bool isPictureWhole(const wxFileName& file);

/// The height of the box `loadPictureWithDate` fits into.
MED_EXPORT int pictureBoxHeight(int width, double aspect);

}  // namespace med
