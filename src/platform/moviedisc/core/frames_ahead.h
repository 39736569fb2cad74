// quorvane/frames_ahead.h: frames drawn on a thread of their own while the graph encodes the
// ones before, in order, a bounded number of frames alive at once.
// The graphic documents of a frame are still drawn by the thread that drives the graph:
// the drawing thread hands each bridge request over and waits, and the graph's thread
// answers it while it waits for that frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "platform/moviedisc/core/graphics_bridge.h"

namespace quorvane {

class FramesAhead {
public:
    /// Draws one frame (B,G,R,X, or what the caller makes of it) into a block of the
    /// object's size from takePages.
    using Draw = std::function<void(int64_t frame, uint8_t* block)>;

    /// A drawn frame's block and how to give it back when it is no longer used: giveBack(
    /// user, block) once, from any thread, also after the object has gone.
    struct Frame {
        void* block = nullptr;
        void (*giveBack)(void* user, void* block) = nullptr;
        void* user = nullptr;
    };

    /// Draws frames 0 to count - 1 of `bytes` each with `draw` on its own thread. A frame is
    /// drawn ahead while fewer than `alive` of the frames drawn before are still waiting or
    /// not given back; when next() waits for it, in any case. What `draw` uses is this
    /// object's own to use until it goes.
    FramesAhead(int64_t count, size_t bytes, int alive, Draw draw);
    /// Stops drawing (a request waiting for an answer fails) and gives the blocks nobody
    /// took back.
    ~FramesAhead();
    FramesAhead(const FramesAhead&) = delete;
    FramesAhead& operator=(const FramesAhead&) = delete;

    /// The next frame; waits until it is drawn, answering its graphic-document requests on
    /// the calling thread meanwhile. Rethrows what drawing it threw (and so on every later
    /// call). One thread at a time, at most `count` times.
    Frame next();

private:
    struct State;
    class Relay;
    static void drawAll(State& s);
    /// A frame's giveBack: `user` keeps the state alive until then.
    static void giveBack(void* user, void* block);

    std::shared_ptr<State> m_state;  // shared with the frames handed out
    std::thread m_thread;            // last: it starts when the rest is set
};

}  // namespace quorvane
