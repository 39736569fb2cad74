// graphics/editor_decorations.h: what painters add in the editor's views
// (paintState 1 and 2): element outlines in the frame colours and the
// placeholder of an empty element. Output rendering shows none of it.
#pragma once

#include <wx/bitmap.h>
#include <wx/pen.h>
#include <wx/string.h>

#include "graphics/rect.h"
#include "graphics/rect_points.h"
#include "graphics_export.h"

class wxDC;

namespace graphics {

struct SPaintContext;

/// paintState 1 or 2.
GRAPHICS_EXPORT bool isEditorPaint(const SPaintContext& context);
/// A solid (or dotted) pen of width 1 in the skin manager's frame colour.
GRAPHICS_EXPORT wxPen makeFramePen(int colourIndex, wxPenStyle style = wxPENSTYLE_SOLID);
/// The closed outline of corners 0 to 3 (device points) as lines.
GRAPHICS_EXPORT void drawOutline(wxDC& dc, const SRectPoints& corners);
/// The centred placeholder of an empty element: the art icon when it fits
/// above the caption, the caption picture (bold look when `bold`) when it
/// fits inside `rect`.
GRAPHICS_EXPORT void drawPlaceholder(wxDC& dc, const wxString& caption, const SRect& rect,
                                     bool bold, const wxBitmap* icon);
/// What an empty picture element shows in the editor: its outline (the
/// hover colour when hovered; none when hovered but not selectable) and the
/// "Click me!" placeholder over `bounds`, bold when hovered, with `icon`.
GRAPHICS_EXPORT void drawEmptyPicture(wxDC& dc, const SRectPoints& corners, const SRect& bounds,
                                      bool hovered, bool selectable, const wxBitmap* icon);

}  // namespace graphics
