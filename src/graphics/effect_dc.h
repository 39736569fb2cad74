// graphics/effect_dc.h: the effect device contexts. Each is a wxDC whose impl
// is a `CEffectDCImpl`, so mask mode, greyscale, halo and circular text and
// pinned pens also act when painters or wxRichTextBuffer draw through a
// plain wxDC&. All draw through Cairo graphics contexts.
#pragma once

#include <memory>

#include <wx/dc.h>

#include "graphics/effect_dc_impl.h"
#include "graphics/i_effect_dc.h"
#include "graphics/point.h"
#include "graphics_export.h"

class wxBitmap;
class wxGCDC;
class wxMemoryDC;
class wxPaintDC;
class wxWindow;
class wxWindowDC;

namespace graphics {

namespace detail {
/// Holds the toolkit DC a context draws into, made before the context's
/// wxDC base exists.
struct GRAPHICS_EXPORT SEffectTarget {
    /// Takes `made` (a memory or paint DC made for the context).
    explicit SEffectTarget(wxDC* made) : owned(made), dc(made) {}
    explicit SEffectTarget(wxDC& borrowed) : dc(&borrowed) {}

    std::unique_ptr<wxDC> owned;
    wxDC* dc = nullptr;  // the DC whose surface is drawn on
};
}  // namespace detail

/// An effect device context over a bitmap, a paint DC of a window, or another
/// DC (memory, window, or another effect DC, whose surface it shares). Made
/// on the stack for one drawing pass; a context over a bitmap keeps its
/// memory DC for its whole life and must be destroyed before the bitmap is
/// used elsewhere. Over another DC the outer one must not be drawn on while
/// this one lives (they share one Cairo context; this one restores it when
/// destroyed). Main thread only; throws nothing.
class GRAPHICS_EXPORT CEffectDC : private detail::SEffectTarget,
                                  public wxDC,
                                  public virtual IEffectDC {
public:
    explicit CEffectDC(wxBitmap& bitmap);
    /// Over `target`'s surface; adopts nothing (see `TEffectDC`).
    explicit CEffectDC(wxDC& target);
    /// A paint DC of the window (inside its paint handler only).
    explicit CEffectDC(wxWindow* window);
    ~CEffectDC() override;

    bool hasFixedBrush() const override;
    bool hasFixedPen() const override;
    void setFixedBrush(const wxBrush* brush) override;
    const wxBrush& getBrush() const override;
    void setFixedPen(const wxPen* pen) override;
    const wxPen& getPen() const override;
    void setMaskMode(bool on) override;
    bool isMaskMode() const override;

    /// With caching on, a font whose native description equals the last one
    /// set does not reach the DC again.
    virtual void setFontCaching(bool on);
    virtual bool isFontCaching() const;
    /// Applies to the pens, brushes and colours set afterwards.
    virtual void setGreyscale(bool on);
    virtual bool isGreyscale() const;
    /// Starts a pass on the circle: direction 1 runs against the clock,
    /// turned and inset by the height of "Q"; inset and full flag reset,
    /// the ring (angle, radius, centre, covered angle) kept.
    virtual void setCircleText(bool on, int direction);
    virtual bool isCircleText() const;
    virtual void setCircleAngle(double radians);
    virtual double getCircleAngle() const;
    virtual void setCircleRadius(double pixels);
    virtual double getCircleRadius() const;
    virtual void setCircleCentre(SPoint centre);
    virtual SPoint getCircleCentre() const;
    /// One circular run from angle sum 0 and inset 0; the state is untouched.
    virtual void drawCircleText(const wxString& text, int cx, int cy, double radius, double angle);
    /// The text lines in `outlineColour` at the eight neighbours and the
    /// place itself, then in `textColour` at (x, y); through the effects.
    virtual void drawOutlinedText(const wxString& text, int x, int y, wxColour textColour,
                                  wxColour outlineColour);
    virtual SCircleStep drawCircleTextStep(const wxString& text, int cx, int cy, double radius,
                                           double angle, double angleSum, double inset);

    /// Text in the background colour gets a contrasting halo.
    void setHaloText(bool on);
    bool isHaloText() const;
    /// The colour that counts as background for halo text (white at first).
    void setBackgroundColour(const wxColour& colour);
    /// True once circular text found no room left.
    bool isCircleFull() const;
    /// The toolkit DC whose surface this context draws on.
    wxDC* surfaceDC() const { return dc; }

protected:
    /// Carries mask mode and the pinned pen and brush of an effect DC over.
    void adoptEffects(wxDC& outer);

private:
    CEffectDCImpl* effects() const;
};

/// The effect DC behind any DC; null for a plain one.
GRAPHICS_EXPORT IEffectDC* findEffectDC(wxDC* dc);
/// The same as the full context; null for a plain DC.
GRAPHICS_EXPORT CEffectDC* findEffectContext(wxDC* dc);
/// Mask mode of any DC (false for a plain one).
GRAPHICS_EXPORT bool isMaskModeDC(wxDC* dc);

/// The text split at line feeds (runs give no empty lines), each line at x,
/// the next lower by the height of the previous one's extent.
GRAPHICS_EXPORT void drawTextLines(wxDC& dc, const wxString& text, int x, int y);

/// The family by the toolkit DC it stands for and its constructor argument:
/// `<wxMemoryDC, wxBitmap&>`, `<wxGCDC, wxMemoryDC&>`, `<wxGCDC, wxWindowDC&>`,
/// `<wxGCDC, wxBitmap&>` and `<wxPaintDC, wxWindow*>`. Every member is a
/// `CEffectDC`; the wxGCDC members also take any wxDC& (an effect DC passed
/// as `ctx.dc`, for one).
template <class DC, class Arg> class TEffectDCBase : public CEffectDC {
public:
    explicit TEffectDCBase(Arg target) : CEffectDC(target) {}
};

/// A member that also adopts mask mode and the pins of an effect DC it is
/// made over (an optional flag is accepted and unused).
template <class DC, class Arg> class TEffectDC : public TEffectDCBase<DC, Arg> {
public:
    explicit TEffectDC(Arg target, int /*flag*/ = 0) : TEffectDCBase<DC, Arg>(target) {
        this->adoptEffects(target);
    }
};

/// Over a bitmap there is no outer DC to adopt from.
template <> class TEffectDC<wxMemoryDC, wxBitmap&> : public TEffectDCBase<wxMemoryDC, wxBitmap&> {
public:
    explicit TEffectDC(wxBitmap& bitmap, int /*flag*/ = 0) : TEffectDCBase(bitmap) {}
};
template <> class TEffectDC<wxGCDC, wxBitmap&> : public TEffectDCBase<wxGCDC, wxBitmap&> {
public:
    explicit TEffectDC(wxBitmap& bitmap, int /*flag*/ = 0) : TEffectDCBase(bitmap) {}
};

/// The wxGCDC member over a memory DC, also made over any wxDC.
template <> class TEffectDC<wxGCDC, wxMemoryDC&> : public CEffectDC {
public:
    explicit TEffectDC(wxDC& target, int /*flag*/ = 0) : CEffectDC(target) { adoptEffects(target); }
};

/// The rich-text control's paint DC (no adopting member).
template <> class TEffectDCBase<wxPaintDC, wxWindow*> : public CEffectDC {
public:
    explicit TEffectDCBase(wxWindow* window) : CEffectDC(window) {}
};

}  // namespace graphics
