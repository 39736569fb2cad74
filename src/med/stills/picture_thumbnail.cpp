// med/stills/picture_thumbnail.cpp: thumbnails of timeline items.
#include "med/stills/picture_thumbnail.h"

#include <algorithm>

#include <wx/dcmemory.h>

#include "med/core/error.h"
#include "med/shell/picture_loading.h"
#include "med/widgets/skin_manager.h"

namespace med {

namespace {

constexpr int kThumbnailWidth = 600;

}  // namespace

std::unique_ptr<wxBitmap> createPictureThumbnail(int kind, double aspect, const wxFileName& file,
                                                 const wxColour& colour, CSkinManager& skins) {
    switch (kind) {
    case kThumbnailPicture:
        return loadPictureWithDate(file, 0, kThumbnailWidth, aspect).bitmap;
    case kThumbnailColour: {
        const double ratio = aspect > 0 ? aspect : 16.0 / 9.0;
        auto picture = std::make_unique<wxBitmap>(
            kThumbnailWidth, std::max(1, static_cast<int>(kThumbnailWidth / ratio)), 24);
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
