// med/shell/picture_loading.cpp: pictures and their dates through the FreeImage
// reader; every failure becomes a default result.
#include "med/shell/picture_loading.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/log.h>

#include "images/freeimage/free_image_reader.h"
#include "images/freeimage/picture_data_check.h"
#include "med/core/image_functions.h"
#include "med/shell/movie_editor_app.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

/// The EXIF form: "2012:07:14 18:30:05". The time is read by its fields,
/// never by the locale's time format.
constexpr const char* kExifDateFormat = "%Y:%m:%d %H:%M:%S";

std::u16string utf16PathOf(const wxFileName& file) {
    peru::String path = wxutil::fromWxString(file.GetFullPath()).toUTF16();
    const auto* units = static_cast<const char16_t*>(path->getData());
    return std::u16string(units, static_cast<size_t>(path->getByteLength()) / sizeof(char16_t));
}

peru::P<freeimage::IFreeImageReader> readerOf(const wxFileName& file) {
    return freeimage::createFreeImageReader(utf16PathOf(file));
}

/// Invalid unless the whole text is an EXIF date.
wxDateTime parseExifDate(const char* text) {
    wxDateTime date;
    const wxString decoded(text ? text : "", wxConvISO8859_1);
    wxString::const_iterator end;
    if (!date.ParseFormat(decoded, kExifDateFormat, &end) || end != decoded.end())
        return wxDateTime();
    return date;
}

/// The loaded picture as a bitmap with alpha (the reader writes BGRA rows).
std::unique_ptr<wxBitmap> bitmapOfLoadedPicture(freeimage::IFreeImageReader& reader) {
    const int width = reader.getWidth();
    const int height = reader.getHeight();
    if (width <= 0 || height <= 0)
        return nullptr;
    const int stride = width * 4;
    std::vector<uint8_t> pixels(size_t(stride) * size_t(height));
    reader.copyPixels(pixels.data(), stride);
    reader.unload();
    wxImage image(width, height, false);
    image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (size_t i = 0, count = size_t(width) * size_t(height); i < count; ++i) {
        rgb[3 * i] = pixels[4 * i + 2];
        rgb[3 * i + 1] = pixels[4 * i + 1];
        rgb[3 * i + 2] = pixels[4 * i];
        alpha[i] = pixels[4 * i + 3];
    }
    auto bitmap = std::make_unique<wxBitmap>(image, 32);
    if (!bitmap->IsOk())
        return nullptr;
    return bitmap;
}

/// The one trace a picture that does not load leaves.
void logPictureFailure() {
    try {
        if (const peru::P<CMovieEditorApp>& app = getMovieEditorApp())
            app->writeLog("FreeImageHandler catch\n");
    } catch (...) {
        // Without an application object there is no editor log to write to.
    }
}

}  // namespace

int pictureBoxHeight(int width, double aspect) {
    if (!(aspect > 0.0))
        aspect = 16.0 / 9.0;
    const int height = static_cast<int>(width / aspect);
    return (height + 1) & ~1;
}

wxDateTime getPictureDate(const wxFileName& file) {
    try {
        peru::P<freeimage::IFreeImageReader> reader = readerOf(file);
        reader->loadMetadata();
        const char* text = reader->getDateTime();
        if (!text || !*text) {
            wxLogNull quiet;  // a file without times answers an invalid date
            return file.GetModificationTime();
        }
        return parseExifDate(text);
    } catch (...) {
        // Documented default: the date of an unreadable file is now.
        return wxDateTime::Now();
    }
}

wxDateTime readPictureDate(const wxFileName& file) {
    const wxDateTime taken = getPictureDate(file);
    if (taken.IsValid())
        return taken;
    wxLogNull quiet;  // a file without times answers an invalid date
    const wxDateTime modified = file.GetModificationTime();
    return modified.IsValid() ? modified : wxDateTime::Now();
}

SPictureWithDate loadFullSizePictureWithDate(const wxFileName& file, double rotation) {
    SPictureWithDate result;
    try {
        peru::P<freeimage::IFreeImageReader> reader = readerOf(file);
        reader->setRotation(rotation);
        reader->load();
        std::unique_ptr<wxBitmap> bitmap = bitmapOfLoadedPicture(*reader);
        if (!bitmap)
            return result;
        result.date = parseExifDate(reader->getDateTime());
        result.bitmap = std::move(bitmap);
    } catch (...) {
        // Documented default: no bitmap and an invalid date.
        return SPictureWithDate();
    }
    return result;
}

SPictureImageWithDate loadPictureImageWithDate(const wxFileName& file, double rotation,
                                               int width, double aspect) {
    SPictureImageWithDate result;
    try {
        peru::P<freeimage::IFreeImageReader> reader = readerOf(file);
        reader->setRotation(rotation);
        // With the box given first the reader decodes a JPEG at a reduced
        // scale and fits the picture into the box.
        const int boxHeight = pictureBoxHeight(width, aspect);
        reader->setSize(width, boxHeight);
        reader->load();
        const freeimage::SPictureRect placed = reader->getPictureRect();
        const int fittedWidth = placed.right - placed.left;
        const int fittedHeight = placed.bottom - placed.top;
        if (fittedWidth <= 0 || fittedHeight <= 0)
            return result;
        const int stride = width * 4;
        std::vector<uint8_t> pixels(size_t(stride) * size_t(boxHeight));
        reader->copyPixels(pixels.data(), stride);
        reader->unload();
        wxImage image(fittedWidth, fittedHeight, false);
        image.InitAlpha();
        unsigned char* rgb = image.GetData();
        unsigned char* alpha = image.GetAlpha();
        for (int y = 0; y < fittedHeight; ++y) {
            const uint8_t* source = pixels.data() + size_t(y + placed.top) * size_t(stride) +
                                    size_t(placed.left) * 4;
            for (int x = 0; x < fittedWidth; ++x, source += 4, rgb += 3) {
                rgb[0] = source[2];
                rgb[1] = source[1];
                rgb[2] = source[0];
                *alpha++ = source[3];
            }
        }
        result.date = parseExifDate(reader->getDateTime());
        result.image = image;
    } catch (...) {
        // Documented default: no picture and an invalid date.
        return SPictureImageWithDate();
    }
    return result;
}

SPictureWithDate loadPictureWithDate(const wxFileName& file, double rotation, int width,
                                     double aspect) {
    SPictureImageWithDate loaded = loadPictureImageWithDate(file, rotation, width, aspect);
    SPictureWithDate result;
    if (!loaded.image.IsOk())
        return result;
    result.bitmap = std::make_unique<wxBitmap>(loaded.image, 32);
    if (!result.bitmap->IsOk())
        return SPictureWithDate();
    result.date = loaded.date;
    return result;
}

bool probePicture(const wxFileName& file) {
    try {
        return readerOf(file)->probe();
    } catch (...) {
        // A path that cannot be handed to the reader names no picture it takes.
        return false;
    }
}

bool isPictureWhole(const wxFileName& file) {
    try {
        return freeimage::hasWholePictureData(utf16PathOf(file));
    } catch (...) {
        // A path that cannot be converted is one the loaders refuse themselves.
        return true;
    }
}

wxSize getPictureSize(const wxFileName& file) {
    try {
        peru::P<freeimage::IFreeImageReader> reader = readerOf(file);
        reader->load();
        wxSize size(reader->getWidth(), reader->getHeight());
        reader->unload();
        return size;
    } catch (...) {
        logPictureFailure();
        return wxSize(0, 0);
    }
}

}  // namespace med
