// graphics/effect_dc_impl.h: the drawing side of the effect device contexts.
// A toolkit DC forwards every setter and drawing call to its impl, so the
// effects live here and act on calls made through any plain wxDC&.
#pragma once

#include <functional>

#include <wx/colour.h>
#include <wx/dc.h>  // defines wxUSE_GRAPHICS_CONTEXT, which dcgraph.h tests first
#include <wx/dcgraph.h>

#include "graphics/point.h"
#include "graphics_export.h"

namespace graphics {

/// What the circular text step answers; the contexts store it back.
struct SCircleStep {
    double radius = 0;
    double inset = 0;
    double angle = 0;
    double angleSum = 0;
    bool full = false;
};

/// The effect state of one context.
struct SEffectState {
    bool maskMode = false;
    bool greyscale = false;
    bool penFixed = false;
    bool brushFixed = false;
    bool circleText = false;
    int circleDirection = 1;
    bool fontCaching = false;
    bool haloText = false;
    bool circleFull = false;
    double circleInset = 0;
    double circleAngle = 0;
    double circleRadius = 0;
    double circleAngleSum = 0;
    wxColour backgroundColour{255, 255, 255, 255};
    /// The text colour last asked for, before mask mode or greyscale converted it: halo
    /// text decides by it, so that the coverage pass holds the halo the colour pass drew.
    wxColour askedTextColour;
    SPoint circleCentre;
    wxString fontKey;
};

/// A graphics-context DC impl (Cairo) with mask mode, greyscale, halo and
/// circular text, pinned pen and brush, font caching and mask-mode bitmaps.
/// Made and owned by `CEffectDC`; takes ownership of the graphics context.
/// Main thread only; throws nothing.
class GRAPHICS_EXPORT CEffectDCImpl : public wxGCDCImpl {
public:
    CEffectDCImpl(wxDC* owner, wxGraphicsContext* context);

    SEffectState& state() { return m_state; }
    const SEffectState& state() const { return m_state; }

    void SetTextForeground(const wxColour& colour) override;
    void SetBrush(const wxBrush& brush) override;
    void SetPen(const wxPen& pen) override;
    void SetFont(const wxFont& font) override;
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override;
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override;
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) override;

    /// Pins (non-null, given unconverted) or unpins the brush or pen.
    void setFixedBrush(const wxBrush* brush);
    void setFixedPen(const wxPen* pen);
    void setMaskMode(bool on);
    void setFontCaching(bool on);
    /// Characters along the circle from `angle` (radians); see the contexts.
    SCircleStep drawCircleTextStep(const wxString& text, int cx, int cy, double radius,
                                   double angle, double angleSum, double inset);

private:
    wxColour convertColour(const wxColour& colour) const;
    /// Halo text applies to the text colour now set: asked for in the background
    /// colour, over the background.
    bool wantsHalo() const;
    /// `draw` (x and y offsets in pixels) eight times around in the halo colour, then in
    /// place in the text colour; in place alone when no halo applies.
    void drawWithHalo(const std::function<void(int, int)>& draw);

    SEffectState m_state;
};

}  // namespace graphics
