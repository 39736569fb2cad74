// graphics/effect_graphics_context.h: the graphics context of an effect DC,
// carrying its mask mode over to brushes, pens, fonts and bitmaps drawn with
// the context.
#pragma once

#include <wx/graphics.h>

#include "graphics_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxDC;

namespace graphics {

/// Reference counted (`create`); borrows the context and the DC, and must
/// not outlive the DC. Pen and brush changes stay on the shared context.
/// Main thread only; throws nothing.
class GRAPHICS_EXPORT TEffectGraphicsContext : public peru::CObject {
public:
    /// For any DC with a graphics context (every effect DC has one); mask mode
    /// from the effect DC. Null for a DC without a graphics context.
    static peru::P<TEffectGraphicsContext> create(wxDC& dc);

    /// Into (x, y, w, h); in mask mode the bitmap's coverage.
    virtual void drawBitmap(const wxBitmap& bitmap, double x, double y, double w, double h);
    virtual wxGraphicsMatrix createMatrix(double a, double b, double c, double d, double tx,
                                          double ty);
    virtual wxGraphicsMatrix getTransform();
    virtual void pushState();
    virtual void popState();
    virtual void setTransform(const wxGraphicsMatrix& matrix);
    /// The cairo_t of the context.
    virtual void* getNativeContext();
    virtual void clip(double x, double y, double w, double h);
    virtual void resetClip();

    /// Mask mode: a brush of (A, A, A), A the alpha of the brush's colour.
    void setBrush(const wxBrush& brush);
    /// Mask mode: a pen of (A, A, A) with the pen's width and style.
    void setPen(const wxPen& pen);
    /// The colour made opaque; mask mode: grey of its alpha.
    void setFont(const wxFont& font, const wxColour& colour);
    /// Sampling of scaled bitmaps, and edge smoothing.
    void setInterpolationQuality(wxInterpolationQuality quality);
    void setAntialiasMode(wxAntialiasMode mode);

    bool isMaskMode() const { return m_maskMode; }
    wxGraphicsContext* getContext() const { return m_context; }
    wxDC* getDC() const { return m_dc; }

protected:
    TEffectGraphicsContext(wxGraphicsContext* context, wxDC* dc, bool maskMode);

private:
    wxGraphicsContext* m_context;
    wxDC* m_dc;
    bool m_maskMode;
};

}  // namespace graphics
