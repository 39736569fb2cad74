// med/row_list_box/smooth_scrolling.h: the row list box's scroller thread, which eases the
// scroll position toward its target, and its step rule.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "med_export.h"

namespace med {

/// One step of the scroller from `current` toward `target`: up to
/// (|diff| / 64)² + 1 pixels, or 1 pixel when `fast`; no step within half a
/// pixel. Snaps to the target when the step is below 0.01.
MED_EXPORT double smoothScrollStep(double current, int target, bool fast);

/// A thread that moves `current` toward `target` every 5 ms and calls
/// `onMoved` from that thread after each move (the owner hands the repaint
/// to its GUI thread). Target, fast mode, position and extent are atomics:
/// the owner writes target and fast from any thread, the thread writes the
/// position. Idle, it checks again every 100 ms or when woken by a new
/// target. The destructor stops the thread and waits for it. Throws nothing
/// after construction.
class MED_EXPORT CSmoothScrolling {
public:
    explicit CSmoothScrolling(std::function<void()> onMoved);
    ~CSmoothScrolling();
    CSmoothScrolling(const CSmoothScrolling&) = delete;
    CSmoothScrolling& operator=(const CSmoothScrolling&) = delete;

    int getTarget() const { return m_target.load(); }
    void setTarget(int target);
    double getCurrent() const { return m_current.load(); }
    /// Moves at once; for layout changes made by the owner.
    void jumpTo(int position);
    bool isFast() const { return m_fast.load(); }
    void setFast(bool fast) { m_fast.store(fast); }
    int getExtent() const { return m_extent.load(); }
    void setExtent(int extent) { m_extent.store(extent); }

private:
    void run();

    std::function<void()> m_onMoved;
    std::atomic<int> m_target{0};
    std::atomic<double> m_current{0};
    std::atomic<bool> m_fast{false};
    std::atomic<int> m_extent{0};
    std::mutex m_wakeLock;  // guards m_stopping; taken alone
    std::condition_variable m_wake;
    bool m_stopping = false;  // guarded by m_wakeLock
    std::thread m_thread;
};

}  // namespace med
