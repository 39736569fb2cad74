// med/stills/diagonal_split.cpp
#include "med/stills/diagonal_split.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/image.h>

namespace med {

namespace {

// Joins two stills along a diagonal, working in an image whose alpha channel holds nothing but the
// seam. Each row takes the second picture's pixels from the split column on and lowers the alpha
// around it; laid on black at the end, low alpha turns dark. The seam helper cuts its inclusive
// range to the row, because a seam near an edge reaches beyond the picture.
void setSeamAlpha(wxImage& image, int y, int from, int to, unsigned char alpha) {
    from = std::max(from, 0);
    to = std::min(to, image.GetWidth() - 1);
    for (int x = from; x <= to; ++x)
        image.SetAlpha(x, y, alpha);
}

}  // namespace

wxBitmap composeDiagonalSplit(const wxBitmap& first, const wxBitmap& second) {
    wxImage image = first.ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    std::fill(image.GetAlpha(), image.GetAlpha() + size_t(width) * size_t(height), 255);
    const wxImage other = second.ConvertToImage();
    const bool sameSize = other.GetWidth() == width && other.GetHeight() == height;

    for (int y = 0; y < height; ++y) {
        const int c = int(int64_t(width) * y / height);
        if (sameSize) {
            for (int x = std::max(c, 0); x < width; ++x)
                image.SetRGB(x, y, other.GetRed(x, y), other.GetGreen(x, y), other.GetBlue(x, y));
        }
        // Widest band first, since each narrower one overwrites its middle: with c = 200, columns
        // 194 and 205 keep 180, 195, 196, 203 and 204 keep 90, and 197 to 202 end at 0.
        setSeamAlpha(image, y, c - 6, c + 5, 180);
        setSeamAlpha(image, y, c - 5, c + 4, 90);
        setSeamAlpha(image, y, c - 3, c + 2, 0);
    }

    wxBitmap result(width, height, 24);
    wxMemoryDC dc(result);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.DrawBitmap(wxBitmap(image), 0, 0, true);
    dc.SelectObject(wxNullBitmap);
    return result;
}

}  // namespace med
