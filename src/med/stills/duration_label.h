// med/stills/duration_label.h: the duration labels the timeline draws on its items,
// "1.5s" or "1.5s - first line of a text", plain or outlined.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "med_export.h"

namespace med {

/// The label text: "%2.1fs" (always with "."), or "%2.1fs - line" with the
/// first line of `text` wrapped in the normal font to `widthLimit` less twice
/// the width of "..." and 16 pixels; when more lines follow, the line loses
/// its last character and gains "...". A limit of 0 or less does not wrap.
/// Main thread (measures with the toolkit's font).
MED_EXPORT wxString makeDurationLabelText(double seconds, const wxString& text, int widthLimit);

/// The label as a new 32-bit bitmap with alpha in the normal font: white
/// text whose opacity follows the glyphs, with a black one-pixel outline when
/// `outlined`. Main thread.
MED_EXPORT std::unique_ptr<wxBitmap> createDurationLabel(double seconds, const wxString& text,
                                                         int widthLimit, bool outlined);

}  // namespace med
