// med/credits/credits_thumbnail.cpp: thumbnails of credit pages.
#include "med/credits/credits_thumbnail.h"

#include <algorithm>

#include <wx/image.h>

#include "graphics/document_renderer.h"
#include "graphics/graphic_container.h"

namespace med {

namespace {

// Rendered large and scaled down for smooth text edges.
constexpr int kCreditsRenderWidth = 512;
// A unit is a millimetre at the device's density, as in the page editor and
// the production: the templates' texts fit their boxes at that size.
constexpr int kCreditsRenderScaleMode = 0;
// Room between a thumbnail and its name.
constexpr int kThumbnailNameGap = 8;

}  // namespace

int creditsThumbnailHeight(double aspect) {
    return int(kCreditsThumbnailWidth / aspect);
}

int creditsThumbnailSpacing(double aspect) {
    return creditsThumbnailHeight(aspect) + kThumbnailNameGap;
}

wxBitmap makeCreditsThumbnail(graphics::CGraphicContainer& page, double aspect, int inset) {
    const int height = creditsThumbnailHeight(aspect);
    const wxBitmap rendered = graphics::renderElementsToBitmap(
        kCreditsRenderWidth, int(kCreditsRenderWidth / aspect), graphics::SRect(0, 0, 100, 50),
        &page, nullptr, false, graphics::SPoint(0, 0), kCreditsRenderScaleMode);

    // Composed in memory: a toolkit bitmap and device context per thumbnail
    // cost more than the few pixels they draw.
    wxImage thumbnail(kCreditsThumbnailWidth, height, false);
    unsigned char* pixels = thumbnail.GetData();
    for (int y = 0; y < height; ++y) {
        // Grey (200) at the bottom row up to white at the top.
        const auto grey = static_cast<unsigned char>(255 - 55 * y / std::max(1, height - 1));
        std::fill_n(pixels + size_t(y) * kCreditsThumbnailWidth * 3, kCreditsThumbnailWidth * 3,
                    grey);
    }
    if (rendered.IsOk()) {
        wxImage picture = rendered.ConvertToImage();
        picture.Rescale(kCreditsThumbnailWidth - 2 * inset, std::max(1, height - 2 * inset),
                        wxIMAGE_QUALITY_HIGH);
        const unsigned char* alpha = picture.HasAlpha() ? picture.GetAlpha() : nullptr;
        const unsigned char* source = picture.GetData();
        for (int y = 0; y < picture.GetHeight(); ++y) {
            unsigned char* target = pixels + (size_t(y + inset) * kCreditsThumbnailWidth + inset) * 3;
            for (int x = 0; x < picture.GetWidth(); ++x, source += 3, target += 3) {
                const int cover = alpha ? *alpha++ : 255;
                for (int channel = 0; channel < 3; ++channel)
                    target[channel] = static_cast<unsigned char>(
                        (source[channel] * cover + target[channel] * (255 - cover) + 127) / 255);
            }
        }
    }
    thumbnail.InitAlpha();
    std::fill_n(thumbnail.GetAlpha(), size_t(kCreditsThumbnailWidth) * size_t(height),
                static_cast<unsigned char>(255));
    return wxBitmap(thumbnail);
}

}  // namespace med
