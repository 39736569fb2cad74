// quorvane/frames_ahead.cpp: one drawing thread and a bounded queue between it and the graph,
// with one slot for the drawing thread's graphic-document request.
#include "platform/moviedisc/core/frames_ahead.h"

#include "platform/moviedisc/core/page_allocator.h"
#include "platform/moviedisc/core/time_counters.h"

namespace quorvane {

FramesAhead::FramesAhead(int64_t count, size_t bytes, int depth, Draw draw)
    : m_count(count), m_bytes(bytes), m_depth(size_t(depth > 0 ? depth : 1)),
      m_draw(std::move(draw)), m_thread([this] { drawAll(); }) {}

FramesAhead::~FramesAhead() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
    for (void* block : m_ready)
        givePages(block, m_bytes);
}

void FramesAhead::drawAll() {
    setGraphicsRelay(this);
    for (int64_t frame = 0; frame < m_count; ++frame) {
        void* block = nullptr;
        try {
            {
                std::unique_lock<std::mutex> guard(m_lock);
                m_changed.wait(guard, [this] { return m_stop || m_ready.size() < m_depth; });
                if (m_stop)
                    return;
            }
            block = takePages(m_bytes);
            {
                CountedTime counted(TimeCounter::Rendering);
                m_draw(frame, static_cast<uint8_t*>(block));
            }
            std::lock_guard<std::mutex> guard(m_lock);
            m_ready.push_back(block);
        } catch (...) {
            // Handed to the graph's thread, which rethrows it for this frame.
            if (block)
                givePages(block, m_bytes);
            std::lock_guard<std::mutex> guard(m_lock);
            m_failure = std::current_exception();
            m_changed.notify_all();
            return;
        }
        m_changed.notify_all();
    }
}

void FramesAhead::relay(const quorvane_graphics_request& request, GraphicsResult& result) {
    std::unique_lock<std::mutex> guard(m_lock);
    if (!m_stop) {
        m_request = &request;
        m_result = &result;
        m_answered = false;
        m_changed.notify_all();
        // A request the graph's thread has taken up is waited for to its answer.
        m_changed.wait(guard, [this] { return m_answered || (m_stop && m_request); });
    }
    if (!m_answered) {
        m_request = nullptr;
        m_result = nullptr;
        failGraphics(result, "the frames were given up before the graphic document was drawn");
    }
    m_answered = false;
}

void* FramesAhead::next() {
    CountedTime counted(TimeCounter::Waiting);
    std::unique_lock<std::mutex> guard(m_lock);
    for (;;) {
        m_changed.wait(guard, [this] { return m_request || !m_ready.empty() || m_failure; });
        if (m_request) {
            const quorvane_graphics_request& request = *m_request;
            GraphicsResult& result = *m_result;
            m_request = nullptr;
            m_result = nullptr;
            guard.unlock();
            try {
                rasteriseGraphics(request, result);
            } catch (const std::exception& e) {
                // The drawing thread waits for this answer: it gets the failure instead.
                failGraphics(result, e.what());
            } catch (...) {
                failGraphics(result, "the graphic document cannot be drawn");
            }
            guard.lock();
            m_answered = true;
            m_changed.notify_all();
            continue;
        }
        if (m_ready.empty())
            std::rethrow_exception(m_failure);
        void* block = m_ready.front();
        m_ready.pop_front();
        m_changed.notify_all();
        return block;
    }
}

}  // namespace quorvane
