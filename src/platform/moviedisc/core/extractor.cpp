// quorvane/extractor.cpp: extractor operations. Before play nothing advances; seek moves
// to the frame at or after a time; advance renders the next frame into the held picture.
#include "platform/moviedisc/core/extractor.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/moviedisc/core/last_error.h"
#include "platform/moviedisc/core/page_allocator.h"
#include "platform/moviedisc/core/video_renderer.h"

namespace quorvane {

namespace {

// Renders movie pictures one at a time on the caller's thread, behind a C table of functions.
// newExtractor hands out the address of base, and the table's functions turn that pointer back
// into the whole object. Play must come before advance, which renders frame next into the buffer
// and makes it current. Seek and rewind move only next, so the held picture and its timestamp stay
// until the following advance. lockFrame keeps the lock across calls until unlockFrame.
struct Extractor {
    quorvane_extractor base;
    std::atomic<int> refs{1};
    std::mutex lock;  // guards everything below
    std::unique_ptr<VideoRenderer> renderer;
    int width, height, rateNum, rateDen;
    quorvane_extractor_listener* listener;
    std::vector<uint8_t, PageAllocator<uint8_t>> frame;  // reused pages: see the allocator
    int64_t next = 0;                                    // frame advance renders
    int64_t current = -1;                                // frame held, -1 none
    double frameDrop = 0;
    bool playing = false;
    bool closed = false;
};

// Needs base to stay the first member: the caller's pointer to it is taken as the address of the
// whole object.
Extractor* self(quorvane_extractor* e) { return reinterpret_cast<Extractor*>(e); }

void exAddRef(quorvane_extractor* e) { ++self(e)->refs; }
void exRelease(quorvane_extractor* e) {
    // Decrement and test are one atomic step, so of two threads releasing together just one sees 0
    // and deletes.
    if (--self(e)->refs == 0)
        delete self(e);
}
void exPlay(quorvane_extractor* e) {
    std::lock_guard<std::mutex> l(self(e)->lock);
    self(e)->playing = true;
}
void exClose(quorvane_extractor* e) {
    Extractor* x = self(e);
    std::lock_guard<std::mutex> l(x->lock);
    // Nothing clears closed again, so a later play cannot restart advance. The frame buffer stays,
    // and the last picture can still be locked.
    x->closed = true;
    x->playing = false;
    x->renderer.reset();  // frees the pictures at once
}
void exRewind(quorvane_extractor* e) {
    std::lock_guard<std::mutex> l(self(e)->lock);
    self(e)->next = 0;
}
void exSeek(quorvane_extractor* e, double seconds, int) {
    Extractor* x = self(e);
    std::lock_guard<std::mutex> l(x->lock);
    // At 25/1 a seek to 0.5 s gives 12.5, so frame 13 comes next. A time past the end is accepted
    // here; advance then returns 0.
    x->next = firstFrameAt(seconds, x->rateNum, x->rateDen);
}
int exAdvance(quorvane_extractor* e) {
    Extractor* x = self(e);
    std::lock_guard<std::mutex> l(x->lock);
    if (!x->playing || x->closed || !x->renderer || x->next >= x->renderer->frameCount())
        return 0;
    return guarded(0, [&] {
        x->renderer->render(x->renderer->frameTime(x->next), x->frame.data());
        // Reached only when render did not throw: after a failure next is unchanged, and the
        // following advance tries the same frame again.
        x->current = x->next++;
        if (x->listener)
            x->listener->vtbl->reportBufferState(x->listener, 0, 1, 1);
        return 1;
    });
}
double exTimestamp(quorvane_extractor* e) {
    Extractor* x = self(e);
    std::lock_guard<std::mutex> l(x->lock);
    // At 30000/1001 frame 30 stands at 30 * 1001 / 30000 = 1.001 s. The cast comes first, so the
    // division is not an integer one.
    return x->current < 0 ? 0 : double(x->current) * x->rateDen / x->rateNum;
}
// Takes no lock: size and rate are set before the pointer is handed out and do not change
// afterwards.
double exPictureDuration(quorvane_extractor* e) {
    return double(self(e)->rateDen) / self(e)->rateNum;
}
double exDuration(quorvane_extractor* e) {
    Extractor* x = self(e);
    std::lock_guard<std::mutex> l(x->lock);
    return x->renderer ? x->renderer->duration() : 0;
}
void exPostMessage(quorvane_extractor*, quorvane_message*) {}
int exWidth(quorvane_extractor* e) { return self(e)->width; }
int exHeight(quorvane_extractor* e) { return self(e)->height; }
int exRateNum(quorvane_extractor* e) { return self(e)->rateNum; }
int exRateDen(quorvane_extractor* e) { return self(e)->rateDen; }
int exLockFrame(quorvane_extractor* e, void** pixels, int* stride) {
    Extractor* x = self(e);
    // Keeps advance from drawing over the pixels being read. The same thread must unlock, and must
    // not call a locking function such as exTimestamp in between.
    x->lock.lock();  // held until unlockFrame
    *pixels = x->frame.data();
    *stride = x->width * 4;
    return 1;
}
void exUnlockFrame(quorvane_extractor* e) { self(e)->lock.unlock(); }
// Timestamps count from the movie's first frame, whatever was sought.
double exStartTime(quorvane_extractor*) { return 0; }
void exSetFrameDrop(quorvane_extractor* e, double share) {
    std::lock_guard<std::mutex> l(self(e)->lock);
    self(e)->frameDrop = share;  // every frame is rendered: pulling sets the pace
}
int exGetInteger(quorvane_extractor* e, int index) {
    Extractor* x = self(e);
    std::lock_guard<std::mutex> l(x->lock);
    return extractorInteger(index, x->width, x->height,
                            x->renderer ? x->renderer->frameCount() : 0);
}

const quorvane_extractor_vtbl kExtractorVtbl = {
    exRelease, exPlay,      exClose,           exRewind,     exSeek,
    exAdvance, exTimestamp, exPictureDuration, exDuration,   exPostMessage,
    exWidth,   exHeight,    nullptr,           nullptr,      exRateNum,
    exRateDen, exLockFrame, exUnlockFrame,     exStartTime,  nullptr,
    nullptr,   nullptr,     exSetFrameDrop,    exGetInteger, exAddRef};

}  // namespace

quorvane_extractor* newExtractor(std::unique_ptr<VideoRenderer> renderer, int width, int height,
                                 int rateNum, int rateDen, quorvane_extractor_listener* listener) {
    auto* x = new Extractor;
    x->base.vtbl = &kExtractorVtbl;
    x->renderer = std::move(renderer);
    x->width = width, x->height = height, x->rateNum = rateNum, x->rateDen = rateDen;
    x->listener = listener;
    // Widened to size_t before multiplying, so a large picture does not overflow int. The zeros
    // are what lockFrame shows before the first advance.
    x->frame.assign(size_t(width) * height * 4, 0);
    return &x->base;
}

}  // namespace quorvane
