// peru/gui/i_draw.h: the toolkit's device-independent drawing as the
// windowless children use it: origin, a clip stack and saved states. The
// platform drawings add the painting operations.
#pragma once

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/point.h"
#include "peru/rect.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// A snapshot of a drawing's state, only handed back to `restoreState`.
class PERU_GUI_EXPORT IDrawState : public virtual IBase {};

/// A drawing context in logical coordinates. Made by the platform for one
/// paint; GUI thread only.
class PERU_GUI_EXPORT IDraw : public virtual IBase {
public:
    /// Moves the logical origin by `delta`.
    virtual void translate(const CPoint& delta) = 0;
    /// Narrows the clip to its intersection with `rect` (logical).
    virtual void pushClip(const CRect& rect) = 0;
    virtual void popClip() = 0;
    /// The clip in force, in logical coordinates.
    virtual CRect getClip() = 0;
    /// Colour, opacity, font, origin and clip stack as they are now.
    virtual P<IDrawState> saveState() = 0;
    virtual void restoreState(IDrawState* state) = 0;
};

}  // namespace peru::gui
