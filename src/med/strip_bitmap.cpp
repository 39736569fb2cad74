// med/strip_bitmap.cpp: tiles, label and border of a slide's strip, drawn
// with a graphics context into an image so that the alpha is kept.
#include "med/strip_bitmap.h"

#include <algorithm>
#include <cmath>

#include <wx/graphics.h>
#include <wx/image.h>

#include "med/duration_label.h"

namespace med {

namespace {

// Shared by the outline and the clearing of the corners, which must agree for the strip to end at
// its border.
constexpr double kCornerRadius = 5.0;

/// Clears the pixels outside a rounded rectangle of the image's size.
void clearOutsideCorners(wxImage& image, double radius) {
    // The image must have alpha. Distances run from pixel centres to the centre of the corner's
    // arc. With radius 5, pixel (0, 0) gives 4.5² + 4.5² = 40.5, more than 25, and is cleared;
    // pixel (1, 1) gives 24.5 and stays.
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

void drawTiles(wxGraphicsContext& gc, const wxBitmap& base, int width, int height) {
    const double baseWidth = base.GetWidth();
    const double baseHeight = base.GetHeight();
    // An empty base would lead to a division by zero below.
    if (baseWidth <= 0 || baseHeight <= 0)
        return;
    // Tiles start at the strip's full height. A base of 160 x 90 in a strip 45 high gives tiles 80
    // wide; in a strip only 50 wide it is fitted to the width instead, as one tile of 50 x 28.
    double tileHeight = height;
    double tileWidth = std::round(baseWidth * height / baseHeight);
    if (tileWidth > width) {
        tileWidth = width;
        tileHeight = std::round(baseHeight * width / baseWidth);
    }
    // Rounding can give 0 for a very tall, narrow base, and the count below divides by this width.
    if (tileWidth < 1)
        return;
    // Whole tiles only, and the remainder is shared among them. A strip 200 wide with tiles of 80
    // x 45 takes two, each widened by 20 to 100. To keep the aspect their height grows to 56.25,
    // so `top` is negative and the tiles are cut evenly above and below.
    const int count = std::max(1, static_cast<int>(width / tileWidth));
    const double extra = (width - count * tileWidth) / count;
    const double aspect = baseWidth / baseHeight;
    tileWidth += extra;
    tileHeight += extra / aspect;
    // Scaled once to whole pixels and reused; drawing with the fractional size makes the tiles
    // meet and end at the strip's edge.
    const wxImage picture = base.ConvertToImage().Scale(
        std::max(1, static_cast<int>(std::lround(tileWidth))),
        std::max(1, static_cast<int>(std::lround(tileHeight))), wxIMAGE_QUALITY_BILINEAR);
    const wxGraphicsBitmap tile = gc.CreateBitmapFromImage(picture);
    const double top = (height - tileHeight) / 2;
    for (int i = 0; i < count; ++i) {
        const double x = i * tileWidth;
        gc.DrawBitmap(tile, x, top, tileWidth, tileHeight);
        // The first tile has no neighbour on its left, hence no separator.
        if (i == 0)
            continue;
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(0, 0, 0, 90)));
        gc.DrawRectangle(x, 0, 1, height);
        gc.SetBrush(wxBrush(wxColour(255, 255, 255, 90)));
        gc.DrawRectangle(x + 1, 0, 1, height);
    }
}

}  // namespace

std::unique_ptr<wxBitmap> createStripBitmap(const wxBitmap* base, int width, int height,
                                            double duration) {
    width = std::max(1, width);
    height = std::max(1, height);
    wxImage image(width, height);
    image.InitAlpha();
    // InitAlpha() makes the image opaque; zero leaves what the drawing does not touch transparent.
    std::fill_n(image.GetAlpha(), size_t(width) * size_t(height), 0);
    {
        // Drawing reaches `image` for certain only when the context is destroyed, so the block
        // must close before the corners are cleared.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (base && base->IsOk())
            drawTiles(*gc, *base, width, height);
        std::unique_ptr<wxBitmap> label = createDurationLabel(duration, wxString(), 0, true);
        // Four pixels of margin on either side: a label 30 wide needs a strip of at least 38.
        if (width >= label->GetWidth() + 8)
            gc->DrawBitmap(*label, 4, 4, label->GetWidth(), label->GetHeight());
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->SetPen(wxPen(wxColour(255, 255, 255, 60), 1));
        // The half-pixel offset centres the one-pixel pen on the pixels, which keeps the line
        // sharp.
        gc->DrawRoundedRectangle(0.5, 0.5, width - 1, height - 1, kCornerRadius);
    }
    clearOutsideCorners(image, kCornerRadius);
    return std::make_unique<wxBitmap>(image, 32);
}

}  // namespace med
