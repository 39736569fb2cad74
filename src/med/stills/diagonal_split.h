// med/stills/diagonal_split.h: the still of a moment in which two timeline items overlap in a
// transition: the first item lower left, the second upper right, a dark seam between.
#pragma once

#include <wx/bitmap.h>

#include "med_export.h"

namespace med {

/// A new 24-bit bitmap of `first`'s size: row y shows `first` left of column
/// c = width × y / height and `second` from c on (sizes must match), with a seam 12
/// pixels wide that fades to black around c (alpha 180 at c − 6 and c + 5, 90 at
/// c − 5, c − 4, c + 3 and c + 4, 0 from c − 3 to c + 2). GUI thread.
MED_EXPORT wxBitmap composeDiagonalSplit(const wxBitmap& first, const wxBitmap& second);

}  // namespace med
