// quorvane/frames_ahead.h: frames drawn on a thread of their own while the graph encodes the
// ones before, a few at most, in order. The graphic documents of a frame are still drawn
// by the thread that drives the graph, as when it drew the frames itself: the drawing
// thread hands each bridge request over and waits, and the graph's thread answers it
// while it waits for that frame.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/moviedisc/core/graphics_bridge.h"

namespace quorvane {

class FramesAhead : private GraphicsRelay {
public:
    /// Draws one frame of `bytes` (B,G,R,X) into a block from takePages.
    using Draw = std::function<void(int64_t frame, uint8_t* bgrx)>;

    /// Draws frames 0 to count - 1 with `draw` on its own thread, keeping at most `depth`
    /// of them waiting. What `draw` uses is this object's own to use until it goes.
    FramesAhead(int64_t count, size_t bytes, int depth, Draw draw);
    /// Stops drawing (a request waiting for an answer fails) and gives the blocks nobody
    /// took back.
    ~FramesAhead() override;
    FramesAhead(const FramesAhead&) = delete;
    FramesAhead& operator=(const FramesAhead&) = delete;

    /// The next frame's block, the caller's to give back with givePages; waits until it is
    /// drawn, answering its graphic-document requests on the calling thread meanwhile.
    /// Rethrows what drawing it threw (and so on every later call). One thread at a time.
    void* next();

private:
    void drawAll();
    void relay(const quorvane_graphics_request& request, GraphicsResult& result) override;

    const int64_t m_count;
    const size_t m_bytes;
    const size_t m_depth;
    const Draw m_draw;
    std::mutex m_lock;  // guards the members below it
    std::condition_variable m_changed;
    std::deque<void*> m_ready;
    std::exception_ptr m_failure;
    bool m_stop = false;
    // The drawing thread's request waiting for the graph's thread, and its answer.
    const quorvane_graphics_request* m_request = nullptr;
    GraphicsResult* m_result = nullptr;
    bool m_answered = false;
    std::thread m_thread;  // last: it starts when the rest is set
};

}  // namespace quorvane
