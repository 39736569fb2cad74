// quorvane/buffered_extractor.cpp: the render-ahead picture extractor. A worker thread renders
// the frames after the one handed out into a small ring of reused frame buffers; advance takes
// the next ready frame, waiting when none is ready yet. Seek, rewind and a reset message (kind 1)
// flush the ring; the frame-drop share makes the worker step over frames, evenly spread.
#include "platform/moviedisc/core/extractor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/moviedisc/core/engine_error.h"
#include "platform/moviedisc/core/last_error.h"
#include "platform/moviedisc/core/page_allocator.h"
#include "platform/moviedisc/core/video_renderer.h"

namespace quorvane {

namespace {

/// Frames rendered ahead. The preview leaves buffering once more than three quarters are
/// ready, so after a seek it waits for four frames: few enough to answer a seek quickly, and
/// a sixth of a second of slack at 25 frames per second while the next photo is decoded.
constexpr int kCapacity = 5;
/// Largest share of frames the worker may step over.
constexpr double kMostDropped = 0.95;
/// The message kind that flushes the ring.
constexpr int kResetMessage = 1;

using FrameBuffer = std::vector<uint8_t, PageAllocator<uint8_t>>;

struct ReadyFrame {
    int64_t index;
    std::unique_ptr<FrameBuffer> pixels;
};

struct BufferedExtractor {
    quorvane_extractor base;
    std::atomic<int> refs{1};
    int width, height, rateNum, rateDen;
    int64_t frameCount;
    double duration;
    quorvane_extractor_listener* listener;

    std::mutex lock;                          // guards everything below up to frameLock
    std::condition_variable wakeWorker;       // a slot was freed, the ring flushed, or closing
    std::condition_variable frameReady;       // a frame is ready, or the worker has nothing to do
    std::unique_ptr<VideoRenderer> renderer;  // used by the worker only while it runs
    std::vector<std::unique_ptr<FrameBuffer>> spare;
    std::deque<ReadyFrame> ready;
    int64_t nextRender = 0;   // the frame the worker considers next
    int64_t resumeAt = 0;     // the frame after the one handed out (where a flush restarts)
    int64_t considered = -1;  // the last frame the frame drop decided on
    uint64_t generation = 0;  // raised by each flush; frames of older generations are dropped
    double dropShare = 0, dropDebt = 0;
    bool rendering = false;
    bool playing = false;
    bool closing = false;
    bool failed = false;  // the worker could not render a frame: the movie ends there
    int errorCode = 0;
    std::string errorText;
    std::thread worker;

    std::mutex frameLock;  // guards held and current; taken after lock, held by lockFrame
    std::unique_ptr<FrameBuffer> held;  // the frame handed out (black before the first)
    int64_t current = -1;
};

BufferedExtractor* bufferedOf(quorvane_extractor* e) {
    return reinterpret_cast<BufferedExtractor*>(e);
}

void report(BufferedExtractor& x, int filled) {
    if (x.listener)
        x.listener->vtbl->reportBufferState(x.listener, 0, filled, kCapacity);
}

/// Steps over the frames the frame drop leaves out before the next one to render, deciding
/// once per frame (called with lock held).
void skipDroppedFrames(BufferedExtractor& x) {
    while (x.dropShare > 0 && x.nextRender < x.frameCount && x.considered != x.nextRender) {
        x.considered = x.nextRender;
        x.dropDebt += x.dropShare;
        if (x.dropDebt < 1 - 1e-9)
            return;
        x.dropDebt -= 1;
        ++x.nextRender;
    }
}

void workerLoop(BufferedExtractor* x) {
    std::unique_lock<std::mutex> l(x->lock);
    uint64_t reported = x->generation;
    auto nothingToRender = [x] {
        return !x->playing || x->failed || x->nextRender >= x->frameCount ||
               int(x->ready.size()) >= kCapacity || x->spare.empty();
    };
    while (!x->closing) {
        if (reported != x->generation) {  // flushed: the ring starts empty again
            reported = x->generation;
            l.unlock();
            report(*x, 0);
            l.lock();
            continue;
        }
        if (x->playing && !x->failed)
            skipDroppedFrames(*x);
        if (nothingToRender()) {
            x->frameReady.notify_all();  // an advance waiting at the end stops waiting
            if (x->listener) {
                l.unlock();
                x->listener->vtbl->clearActive(x->listener, 0);
                l.lock();
            }
            // A close, flush or freed place while the lock was let go for the listener was
            // told before this wait began: the wait asks the state, not for a new call.
            x->wakeWorker.wait(l, [&] {
                return x->closing || reported != x->generation || !nothingToRender();
            });
            if (x->listener) {
                l.unlock();
                x->listener->vtbl->setActive(x->listener, 0);
                l.lock();
            }
            continue;
        }
        const int64_t index = x->nextRender++;
        const uint64_t generation = x->generation;
        std::unique_ptr<FrameBuffer> pixels = std::move(x->spare.back());
        x->spare.pop_back();
        x->rendering = true;
        l.unlock();
        int code = 0;
        std::string text;
        try {
            x->renderer->render(x->renderer->frameTime(index), pixels->data());
        } catch (const EngineError& e) {
            code = e.code(), text = e.what();
        } catch (const std::bad_alloc&) {
            code = 2, text = "out of memory";
        } catch (const std::exception& e) {
            code = 3, text = e.what();
        }
        l.lock();
        x->rendering = false;
        if (generation != x->generation || x->closing) {
            x->spare.push_back(std::move(pixels));
            continue;
        }
        if (code != 0) {
            x->spare.push_back(std::move(pixels));
            x->failed = true, x->errorCode = code, x->errorText = text;
            x->frameReady.notify_all();
            continue;
        }
        x->ready.push_back({index, std::move(pixels)});
        const int filled = int(x->ready.size());
        x->frameReady.notify_all();
        l.unlock();
        report(*x, filled);
        l.lock();
    }
}

/// Drops the ready frames and restarts the worker at frame `from` (called with lock held).
void flush(BufferedExtractor& x, int64_t from) {
    for (ReadyFrame& f : x.ready)
        x.spare.push_back(std::move(f.pixels));
    x.ready.clear();
    x.nextRender = x.resumeAt = from;
    x.considered = -1;
    x.dropDebt = 0;
    x.failed = false;
    ++x.generation;
    x.wakeWorker.notify_all();
}

/// Ends the worker and waits for it; the renderer is then the caller's alone.
void stopWorker(BufferedExtractor& x) {
    {
        std::lock_guard<std::mutex> l(x.lock);
        x.closing = true;
        x.playing = false;
        x.wakeWorker.notify_all();
        x.frameReady.notify_all();
    }
    if (x.worker.joinable())
        x.worker.join();
}

void bxAddRef(quorvane_extractor* e) { ++bufferedOf(e)->refs; }
void bxRelease(quorvane_extractor* e) {
    BufferedExtractor* x = bufferedOf(e);
    if (--x->refs != 0)
        return;
    stopWorker(*x);
    delete x;
}
void bxPlay(quorvane_extractor* e) {
    BufferedExtractor* x = bufferedOf(e);
    std::lock_guard<std::mutex> l(x->lock);
    if (x->closing)
        return;
    x->playing = true;
    if (!x->worker.joinable())
        x->worker = std::thread(workerLoop, x);
    x->wakeWorker.notify_all();
}
void bxClose(quorvane_extractor* e) {
    BufferedExtractor* x = bufferedOf(e);
    stopWorker(*x);
    std::lock_guard<std::mutex> l(x->lock);
    x->renderer.reset();  // frees the pictures at once
    x->ready.clear();
    x->spare.clear();
}
void bxSeek(quorvane_extractor* e, double seconds, int) {
    BufferedExtractor* x = bufferedOf(e);
    std::lock_guard<std::mutex> l(x->lock);
    flush(*x, firstFrameAt(seconds, x->rateNum, x->rateDen));
}
void bxRewind(quorvane_extractor* e) { bxSeek(e, 0, 1); }
int bxAdvance(quorvane_extractor* e) {
    BufferedExtractor* x = bufferedOf(e);
    std::unique_lock<std::mutex> l(x->lock);
    x->frameReady.wait(l, [x] {
        return !x->ready.empty() || !x->playing || x->closing || x->failed ||
               (!x->rendering && x->nextRender >= x->frameCount);
    });
    if (x->ready.empty()) {
        if (x->failed && x->playing)
            setLastError(x->errorCode, x->errorText);
        return 0;
    }
    ReadyFrame next = std::move(x->ready.front());
    x->ready.pop_front();
    x->resumeAt = next.index + 1;
    {
        std::lock_guard<std::mutex> f(x->frameLock);
        std::swap(x->held, next.pixels);
        x->current = next.index;
    }
    x->spare.push_back(std::move(next.pixels));
    x->wakeWorker.notify_all();
    return 1;
}
double bxTimestamp(quorvane_extractor* e) {
    BufferedExtractor* x = bufferedOf(e);
    std::lock_guard<std::mutex> f(x->frameLock);
    return x->current < 0 ? 0 : double(x->current) * x->rateDen / x->rateNum;
}
double bxPictureDuration(quorvane_extractor* e) {
    return double(bufferedOf(e)->rateDen) / bufferedOf(e)->rateNum;
}
double bxDuration(quorvane_extractor* e) { return bufferedOf(e)->duration; }
void bxPostMessage(quorvane_extractor* e, quorvane_message* message) {
    if (!message || message->vtbl->getKind(message) != kResetMessage)
        return;
    BufferedExtractor* x = bufferedOf(e);
    std::lock_guard<std::mutex> l(x->lock);
    flush(*x, x->resumeAt);
}
int bxWidth(quorvane_extractor* e) { return bufferedOf(e)->width; }
int bxHeight(quorvane_extractor* e) { return bufferedOf(e)->height; }
int bxRateNum(quorvane_extractor* e) { return bufferedOf(e)->rateNum; }
int bxRateDen(quorvane_extractor* e) { return bufferedOf(e)->rateDen; }
int bxLockFrame(quorvane_extractor* e, void** pixels, int* stride) {
    BufferedExtractor* x = bufferedOf(e);
    x->frameLock.lock();  // held until unlockFrame
    *pixels = x->held->data();
    *stride = x->width * 4;
    return 1;
}
void bxUnlockFrame(quorvane_extractor* e) { bufferedOf(e)->frameLock.unlock(); }
double bxStartTime(quorvane_extractor*) { return 0; }
void bxSetFrameDrop(quorvane_extractor* e, double share) {
    BufferedExtractor* x = bufferedOf(e);
    std::lock_guard<std::mutex> l(x->lock);
    x->dropShare = share > 0 ? std::min(share, kMostDropped) : 0;  // NaN drops nothing
}
int bxGetInteger(quorvane_extractor* e, int index) {
    BufferedExtractor* x = bufferedOf(e);
    return extractorInteger(index, x->width, x->height, x->frameCount);
}

const quorvane_extractor_vtbl kBufferedExtractorVtbl = {
    bxRelease, bxPlay,      bxClose,           bxRewind,     bxSeek,
    bxAdvance, bxTimestamp, bxPictureDuration, bxDuration,   bxPostMessage,
    bxWidth,   bxHeight,    nullptr,           nullptr,      bxRateNum,
    bxRateDen, bxLockFrame, bxUnlockFrame,     bxStartTime,  nullptr,
    nullptr,   nullptr,     bxSetFrameDrop,    bxGetInteger, bxAddRef};

}  // namespace

quorvane_extractor* newBufferedExtractor(std::unique_ptr<VideoRenderer> renderer, int width,
                                         int height, int rateNum, int rateDen,
                                         quorvane_extractor_listener* listener) {
    auto x = std::make_unique<BufferedExtractor>();
    x->base.vtbl = &kBufferedExtractorVtbl;
    x->width = width, x->height = height, x->rateNum = rateNum, x->rateDen = rateDen;
    x->frameCount = renderer->frameCount();
    x->duration = renderer->duration();
    x->renderer = std::move(renderer);
    x->listener = listener;
    const size_t bytes = size_t(width) * height * 4;
    // One frame for each ready place and the one handed out.
    for (int i = 0; i < kCapacity; ++i)
        x->spare.push_back(std::make_unique<FrameBuffer>(bytes, 0));
    x->held = std::make_unique<FrameBuffer>(bytes, 0);
    return &x.release()->base;
}

}  // namespace quorvane
