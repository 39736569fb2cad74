// med/stills/picture_thumbnail.cpp: thumbnails of timeline items.
#include "med/stills/picture_thumbnail.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "med/core/error.h"
#include "med/shell/picture_loading.h"
#include "med/widgets/skin_manager.h"

namespace med {

namespace {

constexpr int kThumbnailWidth = 600;

int thumbnailHeight(double aspect) {
    const double ratio = aspect > 0 ? aspect : 16.0 / 9.0;
    return std::max(1, static_cast<int>(kThumbnailWidth / ratio));
}

/// The fitted picture centred on black in the whole thumbnail box, as a movie frame shows
/// a picture of another shape: whoever scales the thumbnail to a frame then keeps the
/// picture's proportions.
std::unique_ptr<wxBitmap> boxedPicture(const wxBitmap& fitted, double aspect) {
    if (!fitted.IsOk())
        return nullptr;
    const int height = thumbnailHeight(aspect);
    wxImage box(kThumbnailWidth, height);  // black
    wxImage picture = fitted.ConvertToImage();
    if (picture.HasAlpha()) {
        // Over the black, as the frame lays it.
        wxImage flat(picture.GetWidth(), picture.GetHeight());
        flat.Paste(picture, 0, 0, wxIMAGE_ALPHA_BLEND_COMPOSE);
        picture = flat;
    }
    box.Paste(picture, (kThumbnailWidth - picture.GetWidth()) / 2,
              (height - picture.GetHeight()) / 2);
    return std::make_unique<wxBitmap>(box, 24);
}

}  // namespace

std::unique_ptr<wxBitmap> createFittedPicture(const wxFileName& file, double aspect) {
    return loadPictureWithDate(file, 0, kThumbnailWidth, aspect).bitmap;
}

std::unique_ptr<wxBitmap> createPictureThumbnail(int kind, double aspect, const wxFileName& file,
                                                 const wxColour& colour, CSkinManager& skins) {
    switch (kind) {
    case kThumbnailPicture: {
        std::unique_ptr<wxBitmap> fitted = createFittedPicture(file, aspect);
        return fitted ? boxedPicture(*fitted, aspect) : nullptr;
    }
    case kThumbnailColour: {
        auto picture = std::make_unique<wxBitmap>(kThumbnailWidth, thumbnailHeight(aspect), 24);
        wxMemoryDC dc(*picture);
        dc.SetBackground(wxBrush(colour));
        dc.Clear();
        dc.SelectObject(wxNullBitmap);
        return picture;
    }
    case kThumbnailGradient:
        try {
            const peru::P<CSkinManagerBitmap> tinted =
                skins.getTintedOpaqueBitmap("gradient.png", colour);
            if (tinted->getBitmap()->IsOk())
                return std::make_unique<wxBitmap>(*tinted->getBitmap());
        } catch (const CError&) {
            // No gradient picture in the skin: no thumbnail.
        }
        return nullptr;
    default:
        return nullptr;
    }
}

}  // namespace med
