// peru/gui/i_draw.h: the toolkit's device-independent drawing: colour,
// opacity, font, origin, a clip stack, saved states, and pixels, lines,
// rectangles, ellipses, text, images and icons. The platform drawings
// implement it.
#pragma once

#include <cstdint>

#include "peru/gui/format/i_image.h"
#include "peru/i_base.h"
#include "peru/i_icon.h"
#include "peru/p.h"
#include "peru/point.h"
#include "peru/rect.h"
#include "peru/size.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IFont;

/// A snapshot of a drawing's state, only handed back to `restoreState`.
class PERU_GUI_EXPORT IDrawState : public virtual IBase {};

/// A drawing context in logical coordinates. Made by the platform for one
/// paint; GUI thread only. Colours are 0x00BBGGRR. Opacities are clamped to
/// [0, 1] (NaN: 0); at opacity 0 nothing is drawn but the state is kept.
class PERU_GUI_EXPORT IDraw : public virtual IBase {
public:
    virtual void setColour(uint32_t colour) = 0;
    virtual uint32_t getColour() = 0;
    /// The drawing's own opacity.
    virtual void setOpacity(double opacity) = 0;
    virtual double getOpacity() = 0;
    /// Multiplies the factor that applies on top of the own opacity.
    virtual void multiplyOpacity(double factor) = 0;
    /// Raises `CCastError` for a font of another platform.
    virtual void setFont(IFont* font) = 0;
    virtual P<IFont> getFont() = 0;
    /// Moves the logical origin by `delta`.
    virtual void translate(const CPoint& delta) = 0;
    /// Narrows the clip to its intersection with `rect` (logical).
    virtual void pushClip(const CRect& rect) = 0;
    /// Drops the newest clip; the first one always stays.
    virtual void popClip() = 0;
    /// Replaces the newest clip by the one below it narrowed to `rect`.
    virtual void setClip(const CRect& rect) = 0;
    /// The clip in force, in logical coordinates.
    virtual CRect getClip() = 0;
    /// Colour, opacity, font, origin and clip stack as they are now.
    virtual P<IDrawState> saveState() = 0;
    /// Raises `CCastError` for a state of another drawing kind.
    virtual void restoreState(IDrawState* state) = 0;
    virtual int32_t getTextWidth(const String& text) = 0;
    virtual CSize getTextExtent(const String& text) = 0;
    virtual void drawPixel(const CPoint& point) = 0;
    /// Both end points included.
    virtual void drawLine(const CPoint& from, const CPoint& to) = 0;
    virtual void drawRect(const CRect& rect) = 0;
    virtual void fillRect(const CRect& rect) = 0;
    /// The outline, `width` pixels wide.
    virtual void drawEllipse(const CRect& rect, int32_t width) = 0;
    virtual void fillEllipse(const CRect& rect) = 0;
    /// The text's top-left at `point`.
    virtual void drawText(const CPoint& point, const String& text) = 0;
    /// Places the text in `rect` by the alignments (0 left or top, 0.5
    /// centred, 1 right or bottom); with `clip` nothing leaves the rectangle.
    virtual void drawTextInRect(const CRect& rect, const String& text, double alignX,
                                double alignY, bool clip) = 0;
    /// The image's `source` rectangle (null: all of it) with its top-left at
    /// `point`.
    virtual void drawImage(const CPoint& point, IImage* image, const CRect* source) = 0;
    /// The image's `source` rectangle (null: all of it) scaled to `target`.
    virtual void drawImageScaled(const CRect& target, IImage* image, const CRect* source) = 0;
    /// Raises `CCastError` for an icon of another platform.
    virtual void drawIcon(const CPoint& point, IIcon* icon) = 0;
    /// Puts out what the drawing holds back.
    virtual void flush() = 0;
};

}  // namespace peru::gui
