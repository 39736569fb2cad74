// graphics/text_drawing.h: text placed in a rectangle and the boxed labels
// of editor controls. Main thread only.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "graphics_export.h"

class wxDC;

namespace graphics {

/// Centred vertically; right-aligned for wxALIGN_RIGHT, centred for
/// wxALIGN_CENTRE, else at the left. Nothing when the text does not fit
/// (as wide or as high as the rectangle is too much).
GRAPHICS_EXPORT void drawTextInRect(wxDC& dc, const wxString& text, const wxRect& rect,
                                    int alignment);
/// A white box with a black outline around the text in a small bold font; a
/// marked label gets "*" and red text, an unmarked one a light grey font.
GRAPHICS_EXPORT void drawTextWithFont(wxDC& dc, const wxString& text, bool marked, int x, int y);

}  // namespace graphics
