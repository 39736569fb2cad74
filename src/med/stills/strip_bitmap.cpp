// med/stills/strip_bitmap.cpp: tiles, label and border of a slide's strip, drawn
// with a graphics context into an image so that the alpha is kept.
#include "med/stills/strip_bitmap.h"

#include <algorithm>

#include <wx/graphics.h>
#include <wx/image.h>

#include "med/stills/duration_label.h"

namespace med {

namespace {

constexpr double kCornerRadius = 5.0;

/// Clears the pixels outside a rounded rectangle of the image's size.
void clearOutsideCorners(wxImage& image, double radius) {
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    unsigned char* alpha = image.GetAlpha();
    const int r = static_cast<int>(radius);
    for (int y = 0; y < std::min(r, height); ++y) {
        for (int x = 0; x < std::min(r, width); ++x) {
            const double dx = r - x - 0.5;
            const double dy = r - y - 0.5;
            if (dx * dx + dy * dy <= radius * radius)
                continue;
            // The same corner at each of the four sides.
            alpha[y * width + x] = 0;
            alpha[y * width + (width - 1 - x)] = 0;
            alpha[(height - 1 - y) * width + x] = 0;
            alpha[(height - 1 - y) * width + (width - 1 - x)] = 0;
        }
    }
}

void drawTiles(wxGraphicsContext& gc, const wxBitmap& base, int width, int height,
               double aspectValue) {
    const STileLayout layout = stripTileLayout(base.GetSize(), width, height, aspectValue);
    if (layout.count < 1)
        return;
    const wxImage picture =
        base.ConvertToImage().Scale(layout.size.x, layout.size.y, wxIMAGE_QUALITY_NORMAL);
    const wxGraphicsBitmap tile = gc.CreateBitmapFromImage(picture);
    for (int i = 0; i < layout.count; ++i) {
        const int x = i * layout.size.x;
        gc.DrawBitmap(tile, x, layout.top, layout.size.x, layout.size.y);
        if (i == 0)
            continue;
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(0, 0, 0, 90)));
        gc.DrawRectangle(x - 1, 0, 1, height);
        gc.SetBrush(wxBrush(wxColour(255, 255, 255, 90)));
        gc.DrawRectangle(x, 0, 1, height);
    }
}

}  // namespace

STileLayout stripTileLayout(const wxSize& base, int width, int height, double aspectValue) {
    STileLayout layout;
    if (base.x <= 0 || base.y <= 0 || width <= 0 || height <= 0)
        return layout;
    const double shape = double(base.x) / base.y;
    if (!(aspectValue > 0))
        aspectValue = shape;
    // The base at the strip's full height, or at its full width when it is wider.
    double tileWidth = width;
    double tileHeight = width / shape;
    if (height < width / shape) {
        tileWidth = shape * height;
        tileHeight = height;
    }
    const int fitted = static_cast<int>(tileWidth + 0.5);
    if (fitted < 1)
        return layout;
    layout.count = width / fitted;
    if (layout.count < 1)
        return layout;
    // The rest of the width is shared among the tiles, which grow in both directions.
    const int extra = (width - layout.count * fitted) / layout.count;
    layout.size.x = fitted + static_cast<int>(extra + 1);
    layout.size.y = static_cast<int>(tileHeight + 0.5) + static_cast<int>(extra / aspectValue + 1);
    layout.top = (height - layout.size.y) / 2;
    return layout;
}

std::unique_ptr<wxBitmap> createStripBitmap(const wxBitmap* base, int width, int height,
                                            double duration, double aspectValue) {
    width = std::max(1, width);
    height = std::max(1, height);
    wxImage image(width, height);
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), size_t(width) * size_t(height), 0);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (base && base->IsOk())
            drawTiles(*gc, *base, width, height, aspectValue);
        std::unique_ptr<wxBitmap> label = createDurationLabel(duration, wxString(), 0, true);
        if (width >= label->GetWidth() + 8)
            gc->DrawBitmap(*label, 4, 4, label->GetWidth(), label->GetHeight());
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->SetPen(wxPen(wxColour(255, 255, 255, 60), 1));
        gc->DrawRoundedRectangle(0.5, 0.5, width - 1, height - 1, kCornerRadius);
    }
    clearOutsideCorners(image, kCornerRadius);
    return std::make_unique<wxBitmap>(image, 32);
}

}  // namespace med
