// med/row_list_box/smooth_scrolling.cpp: the scroller thread.
#include "med/row_list_box/smooth_scrolling.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace med {

// Eases a scroll position toward a whole-pixel target on a worker thread that takes a step,
// reports it and pauses, until the gap is under half a pixel. Owner and thread share atomics; the
// mutex covers just the stop flag. Steps shrink with the distance: a gap of 128 allows 5 pixels, a
// gap of 64 allows 2.
double smoothScrollStep(double current, int target, bool fast) {
    const double difference = target - current;
    if (std::fabs(difference) < 0.5)
        return current;
    double step;
    if (fast) {
        step = std::clamp(difference, -1.0, 1.0);
    } else {
        const double ratio = std::fabs(difference) / 64;
        const double maxStep = ratio * ratio + 1;
        step = std::clamp(difference, -maxStep, maxStep);
    }
    return std::fabs(step) < 0.01 ? target : current + step;
}

// The thread member is declared last, so everything `run` uses is built before it starts.
CSmoothScrolling::CSmoothScrolling(std::function<void()> onMoved)
    : m_onMoved(std::move(onMoved)), m_thread([this] { run(); }) {}

CSmoothScrolling::~CSmoothScrolling() {
    {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        m_stopping = true;
    }
    m_wake.notify_all();
    // Waits out a callback in progress, so `onMoved` must not block on the thread that destroys
    // this object.
    m_thread.join();
}

void CSmoothScrolling::setTarget(int target) {
    m_target.store(target);
    m_wake.notify_all();
}

void CSmoothScrolling::jumpTo(int position) {
    m_target.store(position);
    m_current.store(position);
}

void CSmoothScrolling::run() {
    std::unique_lock<std::mutex> lock(m_wakeLock);
    while (!m_stopping) {
        double current = m_current.load();
        const int target = m_target.load();
        if (std::fabs(current - target) < 0.5) {
            // The timeout also catches a target stored just before this wait, whose notification
            // found nobody waiting.
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
            continue;
        }
        // A jump by the owner meanwhile wins over this step.
        m_current.compare_exchange_strong(current,
                                          smoothScrollStep(current, target, m_fast.load()));
        // Unlocked during the callback, so the destructor can set the stop flag meanwhile.
        lock.unlock();
        m_onMoved();
        lock.lock();
        // A new target does not shorten this pause; only stopping does.
        m_wake.wait_for(lock, std::chrono::milliseconds(5), [this] { return m_stopping; });
    }
}

}  // namespace med
