// images/wxjng/register_jng_handler.h: installs the JNG handler into wxImage.
#pragma once

#include <wx/gdicmn.h>

#include "images_wxjng_export.h"

namespace wxjng {

/// The toolkit's bitmap type of JNG pictures. The toolkit's enumeration only
/// holds the numbers 0 to 63 ("any" is 50), so JNG takes the first one past
/// the toolkit's own; no file stores the number.
inline constexpr wxBitmapType kJngBitmapType = wxBitmapType(wxBITMAP_TYPE_ANY + 1);

/// Adds a `CwxJngImageHandler` to wxImage's handlers unless a handler of the
/// MIME type "image/x-jng" is there already. Call on the main thread.
IMAGES_WXJNG_EXPORT void registerJngHandler();

}  // namespace wxjng
