// med/credits_thumbnail.cpp: thumbnails of credit pages.
#include "med/credits_thumbnail.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "graphics/document_renderer.h"
#include "graphics/graphic_container.h"

namespace med {

namespace {

// Rendered large and scaled down for smooth text edges.
constexpr int kCreditsRenderWidth = 512;
// Point sizes follow the render's scale, as the production does.
constexpr int kCreditsRenderScaleMode = 1;

}  // namespace

// The fraction is cut off, not rounded. `aspect` is width divided by height and must be greater
// than zero.
int creditsThumbnailHeight(double aspect) {
    return int(kCreditsThumbnailWidth / aspect);
}

// Draws the page over a grey to white gradient, leaving `inset` pixels free on each side. At
// aspect 2 the page is first rendered at 512 x 256.
wxBitmap makeCreditsThumbnail(graphics::CGraphicContainer& page, double aspect, int inset) {
    const int height = creditsThumbnailHeight(aspect);
    const wxBitmap rendered = graphics::renderElementsToBitmap(
        kCreditsRenderWidth, int(kCreditsRenderWidth / aspect), graphics::SRect(0, 0, 100, 50),
        &page, nullptr, false, graphics::SPoint(0, 0), kCreditsRenderScaleMode);

    wxBitmap thumbnail(kCreditsThumbnailWidth, height, 24);
    {
        // The inner block ends the device context, which releases the bitmap before it is
        // converted below.
        wxMemoryDC dc(thumbnail);
        dc.GradientFillLinear(wxRect(0, 0, kCreditsThumbnailWidth, height), wxColour(200, 200, 200),
                              *wxWHITE, wxUP);
        // A failed rendering still gives a thumbnail, showing just the gradient.
        if (rendered.IsOk()) {
            wxImage picture = rendered.ConvertToImage();
            // Only the height is kept at 1 or more, so `inset` must stay below half the
            // thumbnail's width.
            picture.Rescale(kCreditsThumbnailWidth - 2 * inset, std::max(1, height - 2 * inset),
                            wxIMAGE_QUALITY_HIGH);
            dc.DrawBitmap(wxBitmap(picture), inset, inset, true);
        }
    }
    // The 24-bit bitmap brings no alpha channel, so one is added and filled with 255 to make each
    // pixel opaque.
    wxImage opaque = thumbnail.ConvertToImage();
    opaque.InitAlpha();
    std::fill_n(opaque.GetAlpha(), size_t(opaque.GetWidth()) * size_t(opaque.GetHeight()),
                static_cast<unsigned char>(255));
    return wxBitmap(opaque);
}

}  // namespace med
