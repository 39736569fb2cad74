// moviedisc/preview/control_overlay.h: the on-screen controls of one window, painted over its
// picture and given its mouse input.
#pragma once

#include "moviedisc_preview_export.h"

#include <vector>

#include "moviedisc/preview/i_control.h"
#include "peru/object.h"
#include "peru/p.h"

namespace moviedisc::wx::preview {

/// Controls in the order they were added: painted first to last (later ones on top), asked
/// about the mouse last to first. Filled before playback; GUI thread only.
class MOVIEDISC_PREVIEW_EXPORT CControlOverlay : public peru::CObject {
public:
    void addControl(peru::P<IControl> control);
    /// Every visible control, with its opacity limited at alpha.
    void paint(const wxRect& area, wxDC& dc, unsigned char alpha);
    /// notifyAll: every visible control sees the move; else the first that takes it ends it.
    void onMouseMove(const wxRect& area, const wxPoint& point, bool notifyAll);
    /// The first visible control (last added first) that takes the press or release ends it.
    void onMouseDown(const wxRect& area, const wxPoint& point);
    void onMouseUp(const wxRect& area, const wxPoint& point);

private:
    std::vector<peru::P<IControl>> m_controls;
};

}  // namespace moviedisc::wx::preview
