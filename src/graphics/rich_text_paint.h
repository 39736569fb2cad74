// graphics/rich_text_paint.h: the paint handler of the editor's rich-text
// control, drawing through an effect DC so that text typed in the
// background colour keeps a halo. The control binds it to its paint event.
#pragma once

#include "graphics_export.h"

class wxRichTextCtrl;

namespace graphics {

/// Paints `control` inside its paint event (main thread).
GRAPHICS_EXPORT void paintRichTextCtrl(wxRichTextCtrl& control);

}  // namespace graphics
