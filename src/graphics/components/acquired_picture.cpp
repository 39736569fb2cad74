// graphics/components/acquired_picture.cpp
#include "graphics/components/acquired_picture.h"

#include <algorithm>
#include <vector>

#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "graphics/components/tiff_picture.h"
#include "graphics/geometry_functions.h"
#include "graphics/picture_size.h"

namespace graphics::components {

// Turns encoded bytes or a file into a bitmap and shrinks bitmaps that are too large; a failed
// load gives wxNullBitmap, so callers test IsOk(). A file is read whole and then takes the same
// path as bytes in memory. There the budget check comes before either decoder runs.
wxBitmap decodePicture(const uint8_t* bytes, size_t size) {
    if (!bytes || size == 0 || !isPictureWithinBudget(bytes, size))
        return wxNullBitmap;
    wxLogNull quiet;  // a picture that does not decode is answered, not logged
    wxImage image;
    if (isTiff(bytes, size)) {
        image = decodeTiff(bytes, size);
    } else {
        // The stream reads the caller's buffer in place, and wxBITMAP_TYPE_ANY tries the
        // registered image handlers.
        wxMemoryInputStream stream(bytes, size);
        if (!image.LoadFile(stream, wxBITMAP_TYPE_ANY))
            return wxNullBitmap;
    }
    if (!image.IsOk())
        return wxNullBitmap;
    return wxBitmap(image);
}

wxBitmap loadPictureFile(const wxString& path) {
    wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return wxNullBitmap;
    const wxFileOffset length = file.Length();
    // Covers an empty file and the negative length wxFFile gives on error, which the cast to
    // size_t would turn into a huge size.
    if (length <= 0)
        return wxNullBitmap;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    if (file.Read(bytes.data(), bytes.size()) != bytes.size())
        return wxNullBitmap;
    return decodePicture(bytes.data(), bytes.size());
}

wxBitmap fitIntoSquare(const wxBitmap& bitmap, int side) {
    if (!bitmap.IsOk() || (bitmap.GetWidth() <= side && bitmap.GetHeight() <= side))
        return bitmap;
    const SPoint fitted =
        fitSize(SPoint(side, side), SPoint(bitmap.GetWidth(), bitmap.GetHeight()));
    // Adding 0.5 rounds to the nearest pixel: 1500.6 gives 1501. A very thin picture fitted to 0.3
    // would give 0, so the minimum of 1 keeps the size valid for Scale.
    const int width = std::max(1, static_cast<int>(fitted.x + 0.5));
    const int height = std::max(1, static_cast<int>(fitted.y + 0.5));
    return wxBitmap(bitmap.ConvertToImage().Scale(width, height, wxIMAGE_QUALITY_HIGH));
}

}  // namespace graphics::components
