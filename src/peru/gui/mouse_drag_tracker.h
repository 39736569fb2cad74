// peru/gui/mouse_drag_tracker.h: the drag state of one window: which mouse
// messages arm, start, move, end or cancel a drag. The core window sends
// the drag notifications and handles the mouse capture.
#pragma once

#include <cstdint>

#include "peru/point.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// One drag at a time per window. A press arms a drag when the window has
/// drag listeners and none is pending; the first move starts it (the caller
/// captures the mouse), later moves move it, releasing its button ends it
/// (the caller frees the capture), and losing the capture cancels it. A
/// release before any move only disarms. Value type; GUI thread.
class PERU_GUI_EXPORT CMouseDragTracker {
public:
    enum class EStep { kNone, kStarted, kMoved, kEnded, kCancelled };

    /// What to tell the drag listeners; `kNone` for nothing.
    struct SStep {
        EStep step = EStep::kNone;
        CPoint start;     // the press point
        CPoint position;  // the current point
        int32_t button = 0;
    };

    /// A button press at `point`.
    void buttonPressed(int32_t button, const CPoint& point, bool hasDragListeners);
    /// A mouse move to `point`.
    SStep mouseMoved(const CPoint& point);
    /// A release of `button` at `point`.
    SStep buttonReleased(int32_t button, const CPoint& point);
    /// The mouse capture went to another window: a started drag ends
    /// cancelled at the last known point.
    SStep captureLost();

    /// True while a drag is armed or started.
    bool isPending() const { return m_state != EState::kIdle; }
    /// Whether a move event follows the drag step of a move: always without
    /// a pending drag, else only inside the client area.
    bool sendsMoveEvent(bool insideClientArea) const { return !isPending() || insideClientArea; }

private:
    enum class EState { kIdle, kArmed, kStarted };

    SStep stepOf(EStep step) const { return SStep{step, m_start, m_last, m_button}; }

    EState m_state = EState::kIdle;
    int32_t m_button = 0;
    CPoint m_start;
    CPoint m_last;
};

}  // namespace peru::gui
