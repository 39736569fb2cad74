// peru/wxutil/round_corners.h: pictures with rounded corners.
#pragma once

#include <wx/bitmap.h>

#include "peru_wxutil_export.h"

namespace wxutil {

/// A copy of the bitmap that is opaque inside a rounded rectangle of its
/// size (corner radius `radius`) and transparent outside. Main thread only.
PERU_WXUTIL_EXPORT wxBitmap roundCorners(const wxBitmap& bitmap, double radius);

}  // namespace wxutil
