// graphics/image_painter.h: bitmaps drawn stretched, as nine-patch frames
// (corners unscaled, edges and centre stretched or tiled) or tiled, over a
// DC or an effect graphics context.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include "graphics/rect.h"
#include "graphics_export.h"
#include "peru/object.h"

class wxDC;

namespace graphics {

class TEffectGraphicsContext;

/// The nine-patch and tiling rules; subclasses draw. Reference counted or on
/// the stack for one pass over a DC or context that outlives it. Main thread
/// only; throws nothing. A picture without width or height tiles nothing.
class GRAPHICS_EXPORT CImagePainter : public peru::CObject {
public:
    /// Margins (left, top, right, bottom) truncated to whole pixels; their
    /// factors are not used.
    virtual void paint(const SRect& dest, const wxBitmap& bitmap, const SMargins& margins);
    virtual void tile(const SRect& dest, const wxBitmap& bitmap);
    /// `margins` left, top, right, bottom.
    virtual void paintNinePatch(const wxRect& dest, const wxBitmap& bitmap, const int margins[4]);
    virtual void tileRect(const wxRect& dest, const wxBitmap& bitmap);
    /// Unscaled at `at`; `source` (may be null) a part of the bitmap.
    virtual void drawImage(const wxPoint& at, const wxBitmap& bitmap, const wxRect* source);
    virtual void drawStretched(const wxRect& dest, const wxBitmap& bitmap,
                               const wxRect* source) = 0;
    /// Edge mode 0 stretched, 1 tiled horizontally, other values nothing.
    virtual void drawEdge(const wxRect& dest, const wxBitmap& bitmap, const wxRect* source);
    /// Unscaled copies side by side from dest.x; the last one cut.
    virtual void tileHorizontally(const wxRect& dest, const wxBitmap& bitmap, const wxRect* source);

    int edgeMode = 0;
    /// Pixels by which stretched edges and the centre reach under their
    /// neighbours on both sides.
    int overlap = 0;
};

/// Draws with a DC's bitmap calls (rescaled with normal quality).
class GRAPHICS_EXPORT CImagePainterDC : public CImagePainter {
public:
    /// An optional flag is accepted and unused.
    explicit CImagePainterDC(wxDC* dc, int flag = 0);
    void drawStretched(const wxRect& dest, const wxBitmap& bitmap, const wxRect* source) override;

private:
    wxDC* m_dc;
};

/// Draws with an effect graphics context (mask mode applies); sharp
/// sampling for frames and tiles, smooth sampling for plain stretching.
class GRAPHICS_EXPORT CImagePainterContext : public CImagePainter {
public:
    /// `context` may be null: nothing is drawn.
    explicit CImagePainterContext(TEffectGraphicsContext* context);
    void paint(const SRect& dest, const wxBitmap& bitmap, const SMargins& margins) override;
    void tile(const SRect& dest, const wxBitmap& bitmap) override;
    void drawStretched(const wxRect& dest, const wxBitmap& bitmap, const wxRect* source) override;

private:
    TEffectGraphicsContext* m_context;
};

}  // namespace graphics
