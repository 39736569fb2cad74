// graphics/missing_picture.h: what a window shows in place of a skin picture
// that is missing or does not decode.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "graphics_export.h"

namespace graphics {

/// Logs one warning for `component` naming `path` and why it is not shown,
/// and returns a drawn stand-in: a grey square with a cross, as large as the
/// file name's "<width>x<height>_" prefix says (16 x 16 without one).
GRAPHICS_EXPORT wxBitmap makeMissingPicture(const char* component, const wxString& path,
                                            bool fileExists);

/// The stand-in alone, at `size`, for a window that keeps its layout without
/// the picture it was drawn for.
GRAPHICS_EXPORT wxBitmap drawMissingPicture(const wxSize& size);

}  // namespace graphics
