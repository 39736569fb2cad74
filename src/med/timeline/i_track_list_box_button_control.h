// med/timeline/i_track_list_box_button_control.h: a button drawn inside the timeline.
#pragma once

#include <wx/gdicmn.h>

#include "peru/i_base.h"

class wxDC;

namespace med {

/// Laid out, painted and clicked by `CTrackListBoxButtonControls`; main thread.
class ITrackListBoxButtonControl : public virtual peru::IBase {
public:
    virtual void setRect(const wxRect& rect) = 0;
    virtual wxRect getRect() const = 0;
    /// Edges included.
    virtual bool hitTest(const wxPoint& point) const = 0;
    virtual void paint(wxDC& dc) = 0;
    virtual void paintHover(wxDC& dc) = 0;
    virtual wxSize getSize() const = 0;
    virtual void click() = 0;
};

}  // namespace med
