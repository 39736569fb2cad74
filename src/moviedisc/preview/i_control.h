// moviedisc/preview/i_control.h: an on-screen control painted over the preview picture.
#pragma once

#include "moviedisc_preview_export.h"

#include <wx/gdicmn.h>

#include "peru/i_base.h"

class wxDC;

namespace moviedisc::wx::preview {

/// Where a control sits in its area, per axis: a value of 1 or more is a pixel offset from the
/// area's left (top) edge, a smaller one a share of the area's width (height).
struct SControlPosition {
    double x = 0;
    double y = 0;
};

/// A light control painted into an area of a window (no child window of its own). Reference
/// counted; GUI thread only. `area` is the whole region the controls are laid out in; points
/// are in the same coordinates. Operations in slot order.
class MOVIEDISC_PREVIEW_EXPORT IControl : public virtual peru::IBase {
public:
    virtual void setPosition(const SControlPosition& position) = 0;
    virtual SControlPosition getPosition() = 0;
    virtual void setVisible(bool visible) = 0;
    /// Hidden controls are neither painted nor given mouse input.
    virtual bool isVisible() = 0;
    virtual wxSize getSize() = 0;
    /// Paints inside area; alpha (0..255) limits the opacity of everything drawn.
    virtual void paint(const wxRect& area, wxDC& dc, unsigned char alpha) = 0;
    /// An integer for the owner; the control never reads it.
    virtual void setTag(int tag) = 0;
    virtual int getTag() = 0;
    /// True when the control takes the move, press or release.
    virtual bool onMouseMove(const wxRect& area, const wxPoint& point) = 0;
    virtual bool onMouseUp(const wxRect& area, const wxPoint& point) = 0;
    virtual bool onMouseDown(const wxRect& area, const wxPoint& point) = 0;
};

}  // namespace moviedisc::wx::preview
