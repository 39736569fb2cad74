// graphics/components/timer.h: the canvas's timers, whose ticks arrive at
// the canvas as wxEVT_TIMER events with the timer's id.
#pragma once

#include <wx/timer.h>

namespace graphics::components {

/// Owned by the canvas; main thread only.
class CTimer : public wxTimer {
public:
    CTimer(wxEvtHandler* owner, int id) : wxTimer(owner, id) {}
};

}  // namespace graphics::components
