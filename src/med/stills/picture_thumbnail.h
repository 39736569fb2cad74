// med/stills/picture_thumbnail.h: the picture the editor shows for a timeline item:
// a picture file, a plain colour or the skin's gradient in a colour.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/filename.h>

#include "med_export.h"

namespace med {

class CSkinManager;

enum EThumbnailKind : int {
    kThumbnailPicture = 0,
    kThumbnailColour = 1,
    kThumbnailGradient = 2,
};

/// Kind 0: the picture `file` fitted into 600 x 600/aspect and centred on
/// black in that box, as a frame of the movie shows it; kind 1: that
/// box filled with `colour`; kind 2: the skin picture "gradient.png" with
/// each pixel the colour scaled by the pixel's red value (/ 256). Null when
/// the file or the skin picture does not load, or for another kind.
/// The picture `file` alone, fitted into the thumbnail box of `aspect` (600 wide): what
/// of a kind 0 thumbnail is the picture. Null when the file does not load.
MED_EXPORT std::unique_ptr<wxBitmap> createFittedPicture(const wxFileName& file, double aspect);

MED_EXPORT std::unique_ptr<wxBitmap> createPictureThumbnail(int kind, double aspect,
                                                            const wxFileName& file,
                                                            const wxColour& colour,
                                                            CSkinManager& skins);

}  // namespace med
