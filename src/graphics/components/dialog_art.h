// graphics/components/dialog_art.h: the pictures of the table and text
// dialogs' menus and tool bars.
#pragma once

#include <wx/bitmap.h>

#include "graphics_components_export.h"

namespace graphics::components {

/// The skin's picture of that name; a blank 16 x 16 picture when the skin
/// has none, so that tools keep their size (an empty name gives no picture).
GRAPHICS_COMPONENTS_EXPORT wxBitmap getDialogArt(const char* name);

}  // namespace graphics::components
