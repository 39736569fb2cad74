// peru/gui/mouse_drag_tracker.cpp: the drag states.
#include "peru/gui/mouse_drag_tracker.h"

namespace peru::gui {

// Turns raw mouse input into drag steps through the states idle, armed and started; a press yields
// no step itself, and the caller acts on the returned ones.
void CMouseDragTracker::buttonPressed(int32_t button, const CPoint& point, bool hasDragListeners) {
    if (!hasDragListeners || m_state != EState::kIdle)
        return;
    m_state = EState::kArmed;
    m_button = button;
    m_start = point;
    m_last = point;
}

CMouseDragTracker::SStep CMouseDragTracker::mouseMoved(const CPoint& point) {
    if (m_state == EState::kIdle)
        return SStep{};
    m_last = point;
    // Press at (10,10), move to (12,10): `kStarted` carries both points, and the next move gives
    // `kMoved`.
    if (m_state == EState::kArmed) {
        m_state = EState::kStarted;
        return stepOf(EStep::kStarted);
    }
    return stepOf(EStep::kMoved);
}

CMouseDragTracker::SStep CMouseDragTracker::buttonReleased(int32_t button, const CPoint& point) {
    if (m_state == EState::kIdle || button != m_button)
        return SStep{};
    bool started = m_state == EState::kStarted;
    // Idle before the caller frees the capture, so a resulting `captureLost` answers `kNone`
    // instead of a second ending.
    m_state = EState::kIdle;
    if (!started)
        return SStep{};
    m_last = point;
    return stepOf(EStep::kEnded);
}

CMouseDragTracker::SStep CMouseDragTracker::captureLost() {
    bool started = m_state == EState::kStarted;
    m_state = EState::kIdle;
    return started ? stepOf(EStep::kCancelled) : SStep{};
}

}  // namespace peru::gui
