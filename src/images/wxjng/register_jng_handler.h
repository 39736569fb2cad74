// images/wxjng/register_jng_handler.h: installs the JNG handler into wxImage.
#pragma once

#include "images_wxjng_export.h"

namespace wxjng {

/// Adds a `CwxJngImageHandler` to wxImage's handlers unless a handler of the
/// MIME type "image/x-jng" is there already. Call on the main thread.
IMAGES_WXJNG_EXPORT void registerJngHandler();

}  // namespace wxjng
