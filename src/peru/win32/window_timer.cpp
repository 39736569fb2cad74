// peru/win32/window_timer.cpp: window timers over the queues' coalescing
// timers.
#include "peru/win32/window_timer.h"

#include "peru/localize.h"
#include "peru/object_error.h"
#include "peru/win32/os/message_queue.h"

namespace peru::win32 {

namespace {

String negativeIntervalText() {
    return localize("peru.win32.CWindowTimer.IntervalGEZero",
                    "window timer intervals have to be >=0");
}

}  // namespace

CWindowTimer::CWindowTimer(HWND parent, int32_t intervalMs) : CMessageWindow(parent) {
    // The error must not hold this object: it dies when the constructor fails.
    if (intervalMs < 0)
        throw CInvalidArgError(negativeIntervalText(), "CWindowTimer");
    if (intervalMs != 0)
        setInterval(intervalMs);
}

CWindowTimer::~CWindowTimer() { stop(); }

void CWindowTimer::setInterval(int32_t intervalMs) {
    if (intervalMs < 0)
        throw CInvalidArgError(negativeIntervalText(), "setInterval", this);
    m_interval = intervalMs;
    if (m_timerId != 0) {
        stop();
        m_timerId = os::setTimer(getHandle(), kTimerId, static_cast<uint32_t>(m_interval));
    }
}

void CWindowTimer::start() {
    stop();
    m_timerId = os::setTimer(getHandle(), kTimerId, static_cast<uint32_t>(m_interval));
}

void CWindowTimer::stop() {
    if (m_timerId != 0) {
        os::killTimer(getHandle(), m_timerId);
        m_timerId = 0;
    }
    removeQueuedTicks();
}

void CWindowTimer::addTimerListener(ITimerListener* listener) {
    m_timerListeners.add(listener, false);
}

bool CWindowTimer::removeTimerListener(ITimerListener* listener) {
    return m_timerListeners.remove(listener);
}

LRESULT CWindowTimer::onMessage(uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_TIMER)
        return CMessageWindow::onMessage(message, wParam, lParam);
    if (m_timerId == 0 || wParam != m_timerId)
        return 0;
    removeQueuedTicks();
    P<CWindowTimer> alive(this);
    for (int32_t i = m_timerListeners.getCount(); i-- > 0;)
        if (i < m_timerListeners.getCount())
            m_timerListeners.get(i)->onTimer(this);
    return 0;
}

void CWindowTimer::removeQueuedTicks() {
    // Only ticks posted as messages wait in the queue; due timers make their
    // tick when the queue is read and restart their interval then.
    if (getHandle() == nullptr)
        return;
    MSG pending;
    while (os::peekMessage(pending, getHandle(), WM_TIMER, WM_TIMER, true)) {
        if (pending.hwnd != getHandle())
            break;
    }
}

}  // namespace peru::win32
