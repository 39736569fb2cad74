// quorvane/frames_ahead.h: frames drawn on a thread of their own while the graph encodes the
// ones before, a few at most, in order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace quorvane {

class VideoRenderer;

class FramesAhead {
public:
    /// Draws frames 0 to renderer.frameCount() - 1 of `bytes` each (B,G,R,X) into blocks from
    /// takePages, keeping at most `depth` of them waiting. The renderer is this object's own
    /// to use until it goes.
    FramesAhead(VideoRenderer& renderer, size_t bytes, int depth);
    /// Stops drawing and gives the blocks nobody took back.
    ~FramesAhead();
    FramesAhead(const FramesAhead&) = delete;
    FramesAhead& operator=(const FramesAhead&) = delete;

    /// The next frame's block, the caller's to give back with givePages; waits until it is
    /// drawn. Rethrows what drawing it threw (and so on every later call).
    void* next();

private:
    void draw();

    VideoRenderer& m_renderer;
    const size_t m_bytes;
    const size_t m_depth;
    std::mutex m_lock;  // guards the members below it
    std::condition_variable m_changed;
    std::deque<void*> m_ready;
    std::exception_ptr m_failure;
    bool m_stop = false;
    std::thread m_thread;  // last: it starts when the rest is set
};

}  // namespace quorvane
