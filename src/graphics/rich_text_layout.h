// graphics/rich_text_layout.h: how the text elements lay out their rich text.
#pragma once

#include <wx/richtext/richtextbuffer.h>

namespace graphics {

/// Lines as wide as the layout box, the text as high as its lines need: the box's height
/// cuts the drawing, never the layout.
inline constexpr int kRichTextLayoutStyle = wxRICHTEXT_FIXED_WIDTH | wxRICHTEXT_VARIABLE_HEIGHT;

}  // namespace graphics
