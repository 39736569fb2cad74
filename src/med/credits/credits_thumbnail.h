// med/credits/credits_thumbnail.h: the 128-pixel pictures of credit pages and page
// templates that the credits wizard's lists show.
#pragma once

#include <wx/bitmap.h>

#include "med_export.h"

namespace graphics {
class CGraphicContainer;
}

namespace med {

/// Thumbnails are this many pixels wide.
constexpr int kCreditsThumbnailWidth = 128;

/// 128 / aspect truncated: 72 for 16:9, 96 for 4:3.
MED_EXPORT int creditsThumbnailHeight(double aspect);

/// The icon spacing of the lists of thumbnails: the toolkit's icon view
/// makes a cell as high as the spacing plus the name, the spacing being as
/// wide as the icon, which would leave the name of a wide thumbnail far
/// below it, near the next one.
MED_EXPORT int creditsThumbnailSpacing(double aspect);

/// The page rendered 512 pixels wide (its upper 100 x 50 units fitted in)
/// and scaled smoothly into a 128-pixel picture less `inset` pixels on every
/// side, drawn over a grey-to-white gradient, fully opaque. A document that
/// does not render leaves the gradient alone. Main thread only.
MED_EXPORT wxBitmap makeCreditsThumbnail(graphics::CGraphicContainer& page, double aspect,
                                         int inset);

}  // namespace med
