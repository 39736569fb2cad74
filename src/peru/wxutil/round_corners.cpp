// peru/wxutil/round_corners.cpp: the alpha of a rounded rectangle.
#include "peru/wxutil/round_corners.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

namespace wxutil {

wxBitmap roundCorners(const wxBitmap& bitmap, double radius) {
    const int width = bitmap.GetWidth(), height = bitmap.GetHeight();
    wxBitmap mask(width, height, 24);
    {
        wxMemoryDC dc(mask);
        // A new bitmap's pixels are undefined: outside the rectangle must
        // read as transparent.
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        const wxColour magenta(255, 0, 255);
        dc.SetBrush(wxBrush(magenta));
        dc.SetPen(wxPen(magenta, 1));
        dc.DrawRoundedRectangle(0, 0, width, height, radius);
    }
    wxImage maskImage = mask.ConvertToImage();
    wxImage image = bitmap.ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetAlpha(x, y, maskImage.GetRed(x, y));
    return wxBitmap(image);
}

}  // namespace wxutil
