// Pictures for the skinned-control tests: gradient bitmaps (solid ones come
// from the graphics tests' pixels.h), a control rendered into memory, and
// pixel searches over the result.
#pragma once

#include <algorithm>
#include <functional>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "graphics/pixels.h"

namespace common_wx_test {

using graphics::solidBitmap;

/// A horizontal and vertical gradient, so that a shifted or scaled copy
/// differs from the original.
inline wxBitmap gradientBitmap(int width, int height) {
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, 40 + x * 200 / width, 60 + y * 150 / height, 180);
    return wxBitmap(image, 24);
}

/// What `draw` paints on a white memory bitmap of the size (at least one pixel
/// each way: the toolkit makes no empty bitmap, while drawing at size 0 is a case).
inline wxImage renderToImage(int width, int height, const std::function<void(wxDC&)>& draw) {
    wxBitmap target(std::max(width, 1), std::max(height, 1), 24);
    {
        wxMemoryDC dc(target);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return target.ConvertToImage();
}

inline bool hasColour(const wxImage& image, int x, int y, const wxColour& colour) {
    return image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
           image.GetBlue(x, y) == colour.Blue();
}

/// The first pixel (row by row) that satisfies `test`; (-1, -1) when none.
inline wxPoint firstPixel(const wxImage& image, const std::function<bool(int, int)>& test) {
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (test(x, y))
                return wxPoint(x, y);
    return wxPoint(-1, -1);
}

/// A dark pixel: text drawn in black.
inline bool isDark(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100;
}

/// The leftmost column holding a dark pixel; -1 when none.
inline int leftmostDarkColumn(const wxImage& image) {
    for (int x = 0; x < image.GetWidth(); ++x)
        for (int y = 0; y < image.GetHeight(); ++y)
            if (isDark(image, x, y))
                return x;
    return -1;
}

/// The number of separate bands of rows that hold dark pixels (text lines).
inline int darkRowBands(const wxImage& image) {
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.GetHeight(); ++y) {
        bool dark = false;
        for (int x = 0; x < image.GetWidth() && !dark; ++x)
            dark = isDark(image, x, y);
        if (dark && !inBand)
            ++bands;
        inBand = dark;
    }
    return bands;
}

inline bool sameImages(const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

}  // namespace common_wx_test
