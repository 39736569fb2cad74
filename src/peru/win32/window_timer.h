// peru/win32/window_timer.h: a message window that owns one timer and tells
// its listeners of every tick, on the window's thread.
#pragma once

#include "peru/frail_array.h"
#include "peru/win32/message_window.h"

namespace peru::win32 {

/// A window timer, owned through `P<CWindowTimer>`; belongs to its creating
/// thread like every message window. Ticks that pile up while the thread is
/// busy give one `onTimer`. `setInterval` raises `CInvalidArgError` for a
/// negative interval.
class PERU_EXPORT CWindowTimer : public CMessageWindow {
public:
    class PERU_EXPORT ITimerListener : public virtual IBase {
    public:
        virtual void onTimer(CWindowTimer* timer) = 0;
    };

    /// The timer id every window timer uses on its window.
    static constexpr uintptr_t kTimerId = 17;

    /// A non-zero `intervalMs` is set; the timer does not start.
    explicit CWindowTimer(HWND parent = nullptr, int32_t intervalMs = 0);
    ~CWindowTimer() override;

    /// Keeps the running state; a running timer restarts with the new interval.
    void setInterval(int32_t intervalMs);
    int32_t getInterval() const { return m_interval; }
    void start();
    /// Also drops ticks already waiting in the queue.
    void stop();
    bool isRunning() const { return m_timerId != 0; }
    void addTimerListener(ITimerListener* listener);
    bool removeTimerListener(ITimerListener* listener);

    LRESULT onMessage(uint32_t message, WPARAM wParam, LPARAM lParam) override;

private:
    void removeQueuedTicks();

    int32_t m_interval = 0;
    uintptr_t m_timerId = 0;
    TFrailArray<ITimerListener> m_timerListeners;
};

}  // namespace peru::win32
