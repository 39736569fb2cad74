// graphics/text_fit.h: where a text element must stand, and how far its fonts must shrink,
// for the whole of its text to show on its page. The element's own layout (fixed width,
// growing downwards from the top) stays as it is; this only sizes the box around it.
#pragma once

#include "graphics/point.h"
#include "graphics/rect.h"
#include "graphics_export.h"

class wxRichTextBuffer;

namespace graphics {

class CGraphicText;

/// The place of a text element whose text shows whole.
struct STextFit {
    SPoint size;           ///< unrotated size, page units
    SPoint centre;         ///< page units
    double fontScale = 1;  ///< every font size of the text times this; 1 leaves them
};

/// The height in page units that `buffer` takes when a text element `width` units wide lays
/// it out (main thread: it lays the text out on a memory DC).
GRAPHICS_EXPORT double laidOutTextHeight(const wxRichTextBuffer& buffer, double width);

/// A text that fits `element` keeps its place. A taller one keeps the element's width and top
/// edge and grows downwards, moving up where it would leave `page` (a page without extent
/// bounds nothing); when it is taller than the page, its fonts shrink until the page holds
/// it. A turned element grows about its centre, and one taller than its page downwards,
/// neither bounded.
GRAPHICS_EXPORT STextFit fitTextElement(const CGraphicText& element, const wxRichTextBuffer& buffer,
                                        const SRect& page);

/// Every point size in `buffer` (runs, paragraphs, basic and default style) times `factor`,
/// at least one point.
GRAPHICS_EXPORT void scaleFontSizes(wxRichTextBuffer& buffer, double factor);

}  // namespace graphics
