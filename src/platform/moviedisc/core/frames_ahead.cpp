// quorvane/frames_ahead.cpp: one drawing thread and a bounded queue between it and the graph.
#include "platform/moviedisc/core/frames_ahead.h"

#include "platform/moviedisc/core/page_allocator.h"
#include "platform/moviedisc/core/time_counters.h"
#include "platform/moviedisc/core/video_renderer.h"

namespace quorvane {

FramesAhead::FramesAhead(VideoRenderer& renderer, size_t bytes, int depth)
    : m_renderer(renderer), m_bytes(bytes), m_depth(size_t(depth > 0 ? depth : 1)),
      m_thread([this] { draw(); }) {}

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

void FramesAhead::draw() {
    const int64_t count = m_renderer.frameCount();
    for (int64_t frame = 0; frame < count; ++frame) {
        {
            std::unique_lock<std::mutex> guard(m_lock);
            m_changed.wait(guard, [this] { return m_stop || m_ready.size() < m_depth; });
            if (m_stop)
                return;
        }
        void* block = nullptr;
        try {
            block = takePages(m_bytes);
            CountedTime counted(TimeCounter::Rendering);
            m_renderer.render(m_renderer.frameTime(frame), static_cast<uint8_t*>(block));
        } catch (...) {
            if (block)
                givePages(block, m_bytes);
            std::lock_guard<std::mutex> guard(m_lock);
            m_failure = std::current_exception();
            m_changed.notify_all();
            return;
        }
        std::lock_guard<std::mutex> guard(m_lock);
        m_ready.push_back(block);
        m_changed.notify_all();
    }
}

void* FramesAhead::next() {
    CountedTime counted(TimeCounter::Waiting);
    std::unique_lock<std::mutex> guard(m_lock);
    m_changed.wait(guard, [this] { return !m_ready.empty() || m_failure; });
    if (m_ready.empty())
        std::rethrow_exception(m_failure);
    void* block = m_ready.front();
    m_ready.pop_front();
    m_changed.notify_all();
    return block;
}

}  // namespace quorvane
