// quorvane/frames_ahead.cpp: one drawing thread and a bounded queue between it and the graph,
// with one slot for the drawing thread's graphic-document request. The state is shared with
// the frames handed out, which the graph may give back after the object has gone.
#include "platform/moviedisc/core/frames_ahead.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

#include "platform/kvr/nodekit/thread_priority.h"
#include "platform/moviedisc/core/page_allocator.h"
#include "platform/moviedisc/core/time_counters.h"

namespace quorvane {

struct FramesAhead::State {
    State(int64_t count, size_t bytes, int alive, Draw draw)
        : count(count), bytes(bytes), alive(size_t(alive > 0 ? alive : 1)),
          draw(std::move(draw)) {}
    ~State() {
        for (void* block : spare)
            givePages(block, bytes);
    }

    /// Whether the next frame may be drawn now (with the lock held).
    bool mayDraw() const { return ready.size() + out < alive || (wanted && ready.empty()); }

    const int64_t count;
    const size_t bytes;
    const size_t alive;
    const Draw draw;
    std::mutex lock;  // guards the members below it
    std::condition_variable changed;
    std::deque<void*> ready;
    size_t out = 0;  // blocks handed out and not given back yet
    // Blocks given back, drawn into again: after the queue runs low at a dear stretch, its
    // refilling takes no fresh pages, which the kernel clears slowly (at most `alive`).
    std::vector<void*> spare;
    bool wanted = false;  // next() waits for a frame
    std::exception_ptr failure;
    bool stop = false;
    // The drawing thread's request waiting for the graph's thread, and its answer.
    const quorvane_graphics_request* request = nullptr;
    GraphicsResult* result = nullptr;
    bool answered = false;
};

/// The drawing thread's way to the bridge: through the thread that waits for the frames.
class FramesAhead::Relay : public GraphicsRelay {
public:
    explicit Relay(State& state) : m_state(state) {}

    void relay(const quorvane_graphics_request& request, GraphicsResult& result) override {
        State& s = m_state;
        std::unique_lock<std::mutex> guard(s.lock);
        if (!s.stop) {
            s.request = &request;
            s.result = &result;
            s.answered = false;
            s.changed.notify_all();
            // A request the graph's thread has taken up is waited for to its answer.
            s.changed.wait(guard, [&] { return s.answered || (s.stop && s.request); });
        }
        if (!s.answered) {
            s.request = nullptr;
            s.result = nullptr;
            failGraphics(result, "the frames were given up before the graphic document was drawn");
        }
        s.answered = false;
    }

private:
    State& m_state;
};

FramesAhead::FramesAhead(int64_t count, size_t bytes, int alive, Draw draw)
    : m_state(std::make_shared<State>(count, bytes, alive, std::move(draw))),
      m_thread([state = m_state.get()] { drawAll(*state); }) {}

FramesAhead::~FramesAhead() {
    State& s = *m_state;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        s.stop = true;
    }
    s.changed.notify_all();
    m_thread.join();
    for (void* block : s.ready)
        givePages(block, s.bytes);
    s.ready.clear();
}

void FramesAhead::drawAll(State& s) {
    // The frames drawn ahead cover the dear ones; meanwhile the encoder, which waits for none,
    // goes first where both want a processor.
    kvr::nodekit::lowerCallingThreadPriority(kvr::nodekit::kPixelWorkNice);
    Relay relay(s);
    setGraphicsRelay(&relay);
    for (int64_t frame = 0; frame < s.count; ++frame) {
        void* block = nullptr;
        try {
            {
                std::unique_lock<std::mutex> guard(s.lock);
                s.changed.wait(guard, [&] { return s.stop || s.mayDraw(); });
                if (s.stop)
                    break;
                if (!s.spare.empty()) {
                    block = s.spare.back();
                    s.spare.pop_back();
                }
            }
            if (!block)
                block = takePages(s.bytes);
            {
                CountedTime counted(TimeCounter::Rendering);
                s.draw(frame, static_cast<uint8_t*>(block));
            }
            std::lock_guard<std::mutex> guard(s.lock);
            s.ready.push_back(block);
        } catch (...) {
            // Handed to the graph's thread, which rethrows it for this frame.
            if (block)
                givePages(block, s.bytes);
            std::lock_guard<std::mutex> guard(s.lock);
            s.failure = std::current_exception();
            s.changed.notify_all();
            break;
        }
        s.changed.notify_all();
    }
    setGraphicsRelay(nullptr);
}

void FramesAhead::giveBack(void* user, void* block) {
    std::unique_ptr<std::shared_ptr<State>> owner(static_cast<std::shared_ptr<State>*>(user));
    State& s = **owner;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        s.spare.push_back(block);
        --s.out;
    }
    s.changed.notify_all();
}

FramesAhead::Frame FramesAhead::next() {
    CountedTime counted(TimeCounter::Waiting);
    auto owner = std::make_unique<std::shared_ptr<State>>(m_state);
    State& s = *m_state;
    std::unique_lock<std::mutex> guard(s.lock);
    s.wanted = true;
    s.changed.notify_all();
    for (;;) {
        s.changed.wait(guard, [&] { return s.request || !s.ready.empty() || s.failure; });
        if (s.request) {
            const quorvane_graphics_request& request = *s.request;
            GraphicsResult& result = *s.result;
            s.request = nullptr;
            s.result = nullptr;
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
            s.answered = true;
            s.changed.notify_all();
            continue;
        }
        s.wanted = false;
        if (s.ready.empty())
            std::rethrow_exception(s.failure);
        Frame frame{s.ready.front(), &giveBack, owner.release()};
        s.ready.pop_front();
        ++s.out;
        s.changed.notify_all();
        return frame;
    }
}

}  // namespace quorvane
