// moviedisc/kvrnormalize/background_analysis.cpp: the analysing thread and its queue.
#include "moviedisc/kvrnormalize/background_analysis.h"

#include <exception>
#include <utility>

#include "peru/method_target.h"
#include "peru/thread_manager.h"

namespace moviedisc::kvrnormalize {

// Runs the loudness measuring on a worker thread behind a bounded queue. The feeding thread copies
// blocks in through analyze, calls finish to wait for the last one, and only then reads the level;
// run takes the blocks out one at a time. One mutex guards the queue and the flags, and one
// condition variable wakes both sides.
CBackgroundAnalysis::CBackgroundAnalysis(
    std::unique_ptr<sonutilhandler::CNormalizeAnalysator> analysator)
    : m_analysator(std::move(analysator)) {}

CBackgroundAnalysis::~CBackgroundAnalysis() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stop = true;
    }
    m_changed.notify_all();
    if (!m_thread)
        return;
    try {
        // run uses the lock, the queue and the analysator, so it must have returned before the
        // members go.
        m_thread->join(0);
    } catch (const std::exception&) {
        // Only a thread joining itself fails, and the analysing thread holds no reference
        // that could end this object on it.
    }
}

int CBackgroundAnalysis::analyze(const void* data, int32_t byteCount) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::vector<uint8_t> block(bytes, bytes + byteCount);
    {
        std::unique_lock<std::mutex> guard(m_lock);
        // With eight blocks waiting, the next call blocks here until run has made room or failed.
        m_changed.wait(guard, [&] { return m_failure != 0 || m_queue.size() < kQueued; });
        if (m_failure != 0)
            return m_failure;
        m_queue.push_back(std::move(block));
    }
    m_changed.notify_all();
    if (!m_thread)
        m_thread = peru::createThread(peru::bindMethod(this, &CBackgroundAnalysis::run, false));
    return 0;
}

int CBackgroundAnalysis::finish() {
    std::unique_lock<std::mutex> guard(m_lock);
    // An empty queue is not enough: the last block may be out of it but still being measured.
    m_changed.wait(guard, [&] { return m_failure != 0 || (m_queue.empty() && !m_busy); });
    return m_failure;
}

double CBackgroundAnalysis::getLevel() {
    // After finish the analysing thread only waits: the analysator is the caller's again.
    std::lock_guard<std::mutex> guard(m_lock);
    return m_analysator->getLevel();
}

void CBackgroundAnalysis::run() {
    std::unique_lock<std::mutex> guard(m_lock);
    for (;;) {
        m_changed.wait(guard, [&] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            return;
        std::vector<uint8_t> block = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // Unlocked while measuring, so the feeder can go on queueing.
        guard.unlock();
        const int code = m_analysator->analyze(block.data(), int32_t(block.size()));
        guard.lock();
        m_busy = false;
        if (code != 0 && m_failure == 0) {
            m_failure = code;
            m_queue.clear();
        }
        m_changed.notify_all();
    }
}

}  // namespace moviedisc::kvrnormalize
