// peru/wxutil/text_bitmaps.h: pictures of texts with transparency that editor
// windows draw over other pictures. Rounded corners are in round_corners.h.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include "peru_wxutil_export.h"

namespace wxutil {

// Main thread only, like every toolkit picture. Bitmaps are answered by
// value (the toolkit shares their pixels by reference counting).

/// A copy of the font for texts drawn without antialiasing. GTK fonts carry
/// no such quality: the text pictures below draw with it and then make each
/// pixel fully covered or empty.
PERU_WXUTIL_EXPORT wxFont makeNonAntialiasedFont(const wxFont& font);

/// The text (lines split at "\n", empty lines dropped) drawn at (1, 1) in
/// `colour`, with the non-antialiased font, on a picture of the text's
/// extent. Alpha is `maximumAlpha` where a letter covers the pixel and 0
/// elsewhere; the colour of every pixel is `colour`.
PERU_WXUTIL_EXPORT wxBitmap renderTextBitmap(const wxFont& font, const wxColour& colour,
                                             unsigned char maximumAlpha, const wxString& text);
/// The same with a one-pixel outline in `outlineColour` around the letters;
/// the picture is 2 pixels wider and higher.
PERU_WXUTIL_EXPORT wxBitmap renderOutlinedTextBitmap(const wxFont& font, unsigned char maximumAlpha,
                                                     const wxString& text,
                                                     const wxColour& textColour,
                                                     const wxColour& outlineColour);
/// Black text with a light grey (200, 200, 200) outline.
PERU_WXUTIL_EXPORT wxBitmap makeTextBitmap(const wxFont& font, unsigned char maximumAlpha,
                                           const wxString& text);

/// One line of text at (5, 5) on a picture 10 pixels larger than its
/// extent, antialiased: `textBitmap` takes its alpha from the text colour's
/// red component (the program passes white), `glowBitmap` is that picture
/// blurred (radius 2) in `glowColour`, its alpha multiplied by `strength`
/// and limited to 255.
PERU_WXUTIL_EXPORT void makeGlowTextBitmaps(const wxFont& font, const wxString& text,
                                            const wxColour& textColour, const wxColour& glowColour,
                                            double strength, wxBitmap& textBitmap,
                                            wxBitmap& glowBitmap);

}  // namespace wxutil
