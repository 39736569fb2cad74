// peru/gui/win32/dc_draw_base.h: the toolkit's drawing over a GDI device
// context, opaque drawing straight through GDI with one cached pen and
// brush; what needs blending goes to the translucent variants that the
// memory drawing and the window drawing (dc_draw.h) give.
#pragma once

#include <vector>

#include "peru/gui/format/i_image_scan.h"
#include "peru/gui/i_font.h"
#include "peru/gui/win32/i_win32_dc_draw.h"
#include "peru/object.h"

namespace peru::gui::win32 {

/// Drawing on an HDC in logical coordinates: logical (0, 0) lies at `origin`
/// in device coordinates, and a stack of device-coordinate clip rectangles
/// narrows the DC's own clip region. "Direct" operations draw nothing at
/// alpha 0, use GDI when `canDrawDirect` allows (full opacity here) and
/// otherwise their translucent variant. Built empty and given a DC by
/// `attach`; confined to the GUI thread. `setFont` and `restoreState`
/// raise `CCastError` for foreign objects; the image operations raise
/// `CError` when a memory DC or DIB section cannot be made, leaving the
/// drawing unchanged. Other GDI failures are not reported.
class PERU_GUI_WIN32_EXPORT CDCDrawBase : public CObject, public virtual IWin32DCDraw {
public:
    class IDCDrawBaseState;
    class CDCDrawBaseState;

    CDCDrawBase();
    ~CDCDrawBase() override;

    /// Takes `dc` (of `window`, or null for a memory DC), reading its clip
    /// and current font; with `owns` the drawing releases or deletes it.
    virtual void attach(win32ui::HDC dc, win32ui::HWND window, bool owns);

    void setColour(uint32_t colour) override;
    uint32_t getColour() override { return m_colour; }
    void setOpacity(double opacity) override;
    double getOpacity() override { return m_opacity; }
    void multiplyOpacity(double factor) override;
    void setFont(IFont* font) override;
    P<IFont> getFont() override { return m_font; }
    void translate(const CPoint& delta) override;
    void pushClip(const CRect& rect) override;
    void popClip() override;
    void setClip(const CRect& rect) override;
    CRect getClip() override;
    P<IDrawState> saveState() override;
    void restoreState(IDrawState* state) override;
    int32_t getTextWidth(const String& text) override;
    CSize getTextExtent(const String& text) override;
    void drawPixel(const CPoint& point) override;
    void drawLine(const CPoint& from, const CPoint& to) override;
    void drawRect(const CRect& rect) override;
    void fillRect(const CRect& rect) override;
    void drawEllipse(const CRect& rect, int32_t width) override;
    void fillEllipse(const CRect& rect) override;
    void drawText(const CPoint& point, const String& text) override;
    void drawTextInRect(const CRect& rect, const String& text, double alignX, double alignY,
                        bool clip) override;
    void drawImage(const CPoint& point, IImage* image, const CRect* source) override;
    void drawImageScaled(const CRect& target, IImage* image, const CRect* source) override;
    void drawIcon(const CPoint& point, IIcon* icon) override;
    void flush() override {}
    win32ui::HDC getHDC() override { return m_dc; }

    /// 255 opaque .. 0 invisible: the effective opacity x 255, truncated.
    int32_t getAlpha() const { return m_alpha; }
    double getOpacityFactor() const { return m_opacityFactor; }

protected:
    /// Draws the icon with GDI whatever the opacity.
    virtual void drawIconDirect(const CPoint& point, IIcon* icon);
    // The translucent variants, arguments as their direct operations.
    virtual void drawPixelBlended(const CPoint& point) = 0;
    virtual void drawLineBlended(const CPoint& from, const CPoint& to) = 0;
    virtual void drawRectBlended(const CRect& rect) = 0;
    virtual void fillRectBlended(const CRect& rect) = 0;
    virtual void drawEllipseBlended(const CRect& rect, int32_t width) = 0;
    virtual void fillEllipseBlended(const CRect& rect) = 0;
    virtual void drawTextBlended(const CPoint& point, const String& text) = 0;
    virtual void setAlpha(double opacity);
    /// Makes `clip` (device coordinates) the clip in force.
    virtual void applyClip(const CRect& clip);
    virtual bool canDrawDirect(const CRect& area);
    /// Tells a memory drawing which logical area GDI changed.
    virtual void areaDrawn(const CRect& area) {}

    void ensurePen(int32_t width);
    void ensureBrush();
    /// The clip stack's first entry: the DC's clip box when attached.
    const CRect& getAttachClip() const { return m_clipStack.front(); }
    const CRect& getClipInForce() const { return m_clip; }
    const CPoint& getOrigin() const { return m_origin; }
    double getEffectiveOpacity() const { return m_effectiveOpacity; }
    void setOpacityFactor(double factor);

private:
    template <class TGdi, class TBlended>
    void drawDirect(const CRect& area, TGdi&& gdi, TBlended&& blended);
    void dropPen();
    void dropBrush();
    /// Writes the next rows of `scan` (BGRA, from pixel `firstColumn` on)
    /// onto the logical rectangle `area`: row by row when `opaque` at full
    /// opacity, else through a memory DC and a DIB section.
    void writeImageRows(const CRect& area, IImageScan& scan, int32_t firstColumn, bool opaque);

    win32ui::HDC m_dc = nullptr;
    win32ui::HWND m_window = nullptr;
    bool m_ownsDC = false;
    bool m_windowDC = false;
    uint32_t m_colour = 0;
    double m_opacityFactor = 1.0;
    double m_opacity = 1.0;
    P<IFont> m_font;
    CPoint m_origin;
    win32ui::HFONT m_attachFont = nullptr;
    win32ui::HBRUSH m_brush = nullptr;
    win32ui::HGDIOBJ m_previousBrush = nullptr;
    win32ui::HPEN m_pen = nullptr;
    win32ui::HGDIOBJ m_previousPen = nullptr;
    int32_t m_penWidth = -1;
    double m_effectiveOpacity = 1.0;
    double m_inverseOpacity = 0.0;
    int32_t m_alpha = 255;
    int32_t m_inverseAlpha = 0;
    std::vector<CRect> m_clipStack;
    CRect m_clip;
    win32ui::HRGN m_baseRegion = nullptr;
    win32ui::AlphaBlendFunction m_alphaBlend = nullptr;
};

/// What `restoreState` takes back.
class PERU_GUI_WIN32_EXPORT CDCDrawBase::IDCDrawBaseState : public virtual IDrawState {
public:
    virtual const uint32_t& getColour() = 0;
    virtual double getOpacityFactor() = 0;
    virtual double getOpacity() = 0;
    virtual P<IFont> getFont() = 0;
    virtual const CPoint& getOrigin() = 0;
    virtual const std::vector<CRect>& getClipStack() = 0;
};

/// A saved state: values and a copy of the clip stack. Made by `saveState`.
class PERU_GUI_WIN32_EXPORT CDCDrawBase::CDCDrawBaseState : public CObject,
                                                           public virtual IDCDrawBaseState {
public:
    CDCDrawBaseState(uint32_t colour, double opacityFactor, double opacity, P<IFont> font,
                     const CPoint& origin, std::vector<CRect> clipStack);
    ~CDCDrawBaseState() override;

    const uint32_t& getColour() override { return m_colour; }
    double getOpacityFactor() override { return m_opacityFactor; }
    double getOpacity() override { return m_opacity; }
    P<IFont> getFont() override { return m_font; }
    const CPoint& getOrigin() override { return m_origin; }
    const std::vector<CRect>& getClipStack() override { return m_clipStack; }

private:
    uint32_t m_colour;
    double m_opacityFactor;
    double m_opacity;
    P<IFont> m_font;
    CPoint m_origin;
    std::vector<CRect> m_clipStack;
};

}  // namespace peru::gui::win32
