// graphics/components/to_wide_string.h: the translation of a built-in label
// text of the editor's and the shared dialogs' layouts.
#pragma once

#include <wx/string.h>

#include "graphics_components_export.h"

namespace graphics::components {

/// The language manager's text for the key "id:" followed by `text` (UTF-8),
/// with `text` itself as the default. The reference stays valid until the
/// language changes. Any thread (the language manager's cache is guarded).
GRAPHICS_COMPONENTS_EXPORT const wxString& toWideString(const char* text);

}  // namespace graphics::components
