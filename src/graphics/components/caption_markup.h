// graphics/components/caption_markup.h: the small markup of the canvas's
// caption strip: "img[name]" draws a skin picture, "font[BOLD]",
// "font[NORMAL]" and "font[LIGHT]" switch the weight (LIGHT, as stored
// captions expect, selects bold too). Anything incomplete is plain text.
#pragma once

#include <wx/string.h>

#include "graphics_components_export.h"

class wxDC;

namespace graphics::components {

/// Draws the text at (x, y) with its pictures; main thread only.
GRAPHICS_COMPONENTS_EXPORT void drawMarkupText(wxDC& dc, const wxString& text, int x, int y);
/// Draws the text with its font switches, all pieces on one line at y;
/// returns the width drawn. The last font switch stays on the DC.
GRAPHICS_COMPONENTS_EXPORT int drawFontMarkupText(wxDC& dc, const wxString& text, int x, int y);

}  // namespace graphics::components
