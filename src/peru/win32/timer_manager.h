// peru/win32/timer_manager.h: timers served from one queue ordered by due
// time and one window timer of the manager's hidden window.
#pragma once

#include "peru/i_timer_manager.h"
#include "peru/object.h"
#include "peru/win32/message_window.h"

namespace peru::win32 {

class CTimer;

/// Made by `createTimerManager` (or directly); lives as long as its timers.
/// Everything runs on the creating thread; nothing locks. `clock` (ms)
/// replaces the time manager in tests.
class PERU_EXPORT CTimerManager : public CObject,
                                  public virtual ITimerManager,
                                  public CMessageWindow::IMessageListener {
public:
    explicit CTimerManager(int64_t (*clock)() = nullptr);
    ~CTimerManager() override;

    P<ITimer> createTimer() override;
    void onMessage(uint32_t message, WPARAM wParam, LPARAM lParam) override;

    /// Queues the timer at now + its interval, behind equal due times.
    void schedule(CTimer* timer);
    void reschedule(CTimer* timer);
    void unschedule(CTimer* timer);
    /// Fires every timer due within 5 ms, then re-arms.
    void processDue();

    /// Whether the manager's window timer waits, and for how long (ms).
    bool isArmedForTesting() const { return m_armedTimerId != 0; }
    int64_t getArmedDelayForTesting() const { return m_armedDelay; }

private:
    struct STimerQueueNode;

    int64_t now() const;
    void insert(STimerQueueNode* node);
    STimerQueueNode* unlink(CTimer* timer);
    void arm();

    STimerQueueNode* m_queue = nullptr;
    uintptr_t m_armedTimerId = 0;
    int64_t m_armedDelay = 0;
    P<CMessageWindow> m_window;
    int64_t (*m_clock)();
};

/// A timer of `CTimerManager`; holds its manager.
class PERU_EXPORT CTimer : public CObject, public virtual ITimer {
public:
    explicit CTimer(CTimerManager* manager);
    ~CTimer() override;

    void setInterval(int32_t intervalMs) override;
    int32_t getInterval() override;
    SCallbackNode** getCallbackList() override;
    void startOnce() override;
    void startRepeating() override;
    void stop() override;
    bool isRunning() override;

    bool isSingleShot() const { return m_singleShot; }
    /// Called by the manager: a single-shot timer stops first, so that a
    /// callback may start it again.
    void fire();

private:
    P<CTimerManager> m_manager;
    int32_t m_interval = 100;
    bool m_singleShot = false;
    bool m_running = false;
    SCallbackNode* m_callbacks = nullptr;
};

}  // namespace peru::win32
