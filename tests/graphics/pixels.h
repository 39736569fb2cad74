// Bitmaps of one colour and the colours read back from drawn ones.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/image.h>

namespace graphics {

// Makes one-colour bitmaps and reads colours back; the bitmap overloads convert to wxImage and
// hand over to the image overloads.
inline wxBitmap solidBitmap(int w, int h, const wxColour& colour) {
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image, 24);
}

// An image without alpha reads as opaque, so the result compares equal to a plain three-part
// wxColour.
inline wxColour pixel(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y),
                    image.HasAlpha() ? image.GetAlpha(x, y) : 255);
}

inline wxColour pixel(const wxBitmap& bitmap, int x, int y) {
    return pixel(bitmap.ConvertToImage(), x, y);
}

// Equality covers alpha too: a half transparent red pixel is not counted as wxColour(255, 0, 0).
inline int countPixels(const wxImage& image, const wxColour& colour) {
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += pixel(image, x, y) == colour;
    return count;
}

inline int countPixels(const wxBitmap& bitmap, const wxColour& colour) {
    return countPixels(bitmap.ConvertToImage(), colour);
}

}  // namespace graphics
