// graphics/document_renderer.h: graphic documents turned into bitmaps with
// an alpha channel (previews, thumbnails, shape icons).
#pragma once

#include <wx/bitmap.h>

#include "graphics/matrix.h"
#include "graphics/point.h"
#include "graphics/rect.h"
#include "graphics_export.h"

namespace graphics {

class CGraphicContainer;
class CGraphicDocumentMask;

/// Each side is at most this many pixels; larger requests are refused.
constexpr int kMaxRenderSide = 8192;

/// Paints the documents in order, once in colour and once as coverage, and
/// answers the colour picture with the coverage as its alpha: transparent
/// wherever nothing drew. `source` (document units) is scaled by one factor
/// to fit inside the bitmap with a pixel to spare on each side; `centre`
/// centres the union of the documents' content boxes, and `offset` (pixels)
/// moves everything. `masks[i]` may be null. The pixel size is the integer
/// part of `width` and `height`; a side under 1 or over kMaxRenderSide, or
/// a source of no extent, gives the null bitmap. Main thread only.
GRAPHICS_EXPORT wxBitmap renderElementsToBitmap(double width, double height, const SRect& source,
                                                int count, CGraphicContainer* const* documents,
                                                CGraphicDocumentMask* const* masks, bool centre,
                                                const SPoint& offset, int scaleMode);
/// One document.
GRAPHICS_EXPORT wxBitmap renderElementsToBitmap(double width, double height, const SRect& source,
                                                CGraphicContainer* document,
                                                CGraphicDocumentMask* mask, bool centre,
                                                const SPoint& offset, int scaleMode);
/// One document with its content box as the source.
GRAPHICS_EXPORT wxBitmap renderElementsToBitmap(double width, double height,
                                                CGraphicContainer* document,
                                                CGraphicDocumentMask* mask, bool centre,
                                                const SPoint& offset, int scaleMode);

/// One document painted through `matrix` (document units to pixels) into a
/// `width` x `height` picture, in colour and as coverage like the above, with
/// no fitting. A side under 1 or over kMaxRenderSide gives the null bitmap.
/// `textHaloOnBlack`: the document is laid over a movie frame (SPaintContext).
/// Main thread only.
GRAPHICS_EXPORT wxBitmap renderDocumentThroughMatrix(int width, int height, const SMatrix& matrix,
                                                     CGraphicContainer* document, int scaleMode,
                                                     bool textHaloOnBlack = false);

}  // namespace graphics
