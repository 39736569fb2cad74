// kvr/nodekit/slice_pool.cpp: a few slices per thread and run, taken under the lock, the
// helpers at the priority of pixel work: a helper an encoder keeps from its processor leaves
// its share to the caller, which holds its own priority.
#include "platform/kvr/nodekit/slice_pool.h"

#include <algorithm>

#include "platform/kvr/nodekit/thread_priority.h"

namespace kvr::nodekit {

namespace {

/// Slices of a run per thread: a late helper holds the run up by a quarter of its share.
constexpr int kSlicesPerThread = 4;

}  // namespace

SlicePool::SlicePool(int threads) {
    for (int i = 1; i < threads; ++i)
        m_workers.emplace_back([this] { serve(); });
}

SlicePool::~SlicePool() {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread &t : m_workers)
        t.join();
}

void SlicePool::run(int lines, int grain, const std::function<void(int, int)> &work) {
    if (lines <= 0)
        return;
    const int slices = std::min(threads() * kSlicesPerThread, (lines + grain - 1) / grain);
    if (slices <= 1) {
        work(0, lines);
        return;
    }
    std::unique_lock<std::mutex> lock(m_lock);
    const int perSlice = (lines + slices - 1) / slices;
    m_sliceLines = (perSlice + grain - 1) / grain * grain;
    m_work = &work;
    m_lines = lines;
    m_next = 0;
    m_wake.notify_all();
    share(lock);
    m_done.wait(lock, [this] { return m_next >= m_lines && m_running == 0; });
    m_work = nullptr;
}

void SlicePool::share(std::unique_lock<std::mutex> &lock) {
    while (m_work && m_next < m_lines) {
        const int first = m_next;
        const int end = std::min(m_lines, first + m_sliceLines);
        m_next = end;
        ++m_running;
        const std::function<void(int, int)> &work = *m_work;
        lock.unlock();
        work(first, end);
        lock.lock();
        if (--m_running == 0 && m_next >= m_lines)
            m_done.notify_all();
    }
}

void SlicePool::serve() {
    lowerCallingThreadPriority(kPixelWorkNice);
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || (m_work && m_next < m_lines); });
        if (m_stop)
            return;
        share(lock);
    }
}

}  // namespace kvr::nodekit
