// Frames drawn ahead, under ThreadSanitizer: they come in order; one is drawn ahead only
// while the frames before are given back, or when it is waited for; the drawing thread's
// graphic-document requests are answered on the thread that takes the frames, while it
// waits for them; a failure reaches that thread; freed in the middle, also while a request
// waits for its answer, it stops at once, and frames still out may come back later; the
// drawing and its slice helpers give way to the taking thread's work.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/kvr/nodekit/thread_priority.h"
#include "platform/moviedisc/core/frames_ahead.h"
#include "platform/moviedisc/core/slices.h"

namespace {

using quorvane::FramesAhead;
using quorvane::GraphicsResult;

constexpr size_t kBytes = 64 * 16 * 4;

/// Answers requests as the bridge would, noting the thread and what it was asked.
class FakeBridge : public quorvane::GraphicsRelay {
public:
    void relay(const quorvane_graphics_request& request, GraphicsResult& result) override {
        threads.push_back(std::this_thread::get_id());
        result.code = QUORVANE_GRAPHICS_OK;
        result.raw.contentBox[2] = request.width;
        result.raw.contentBox[3] = request.height;
    }
    std::vector<std::thread::id> threads;
};

/// Sends the calling thread's requests to a relay while it lives.
class RelayOnThisThread {
public:
    explicit RelayOnThisThread(quorvane::GraphicsRelay* relay)
        : m_before(quorvane::setGraphicsRelay(relay)) {}
    ~RelayOnThisThread() { quorvane::setGraphicsRelay(m_before); }

private:
    quorvane::GraphicsRelay* m_before;
};

/// Asks for a picture `frame` pixels wide; whether the answer is that picture.
bool ask(int64_t frame) {
    quorvane_graphics_request request{};
    request.width = int32_t(frame);
    request.height = 1;
    GraphicsResult result;
    quorvane::rasteriseGraphics(request, result);
    return result.code == QUORVANE_GRAPHICS_OK && result.raw.contentBox[2] == double(frame);
}

/// Takes the next frame and checks its first byte.
FramesAhead::Frame takeFrame(FramesAhead& ahead, int64_t frame) {
    const FramesAhead::Frame taken = ahead.next();
    EXPECT_EQ(uint8_t(frame), static_cast<uint8_t*>(taken.block)[0]) << frame;
    return taken;
}

void giveBack(const FramesAhead::Frame& frame) { frame.giveBack(frame.user, frame.block); }

TEST(FramesAheadTest, ComeInOrderWithTheirDocumentsDrawnByTheTakingThread) {
    for (const int alive : {1, 2}) {
        SCOPED_TRACE(alive);
        FakeBridge bridge;
        RelayOnThisThread here(&bridge);
        std::atomic<int64_t> drawn{0};
        std::vector<int> answered;  // the drawing thread's until it has gone
        {
            FramesAhead ahead(60, kBytes, alive, [&](int64_t frame, uint8_t* bgrx) {
                // Every third frame has a document, every sixth two.
                for (int i = 0; i < int(frame % 3 == 0) + int(frame % 6 == 0); ++i)
                    answered.push_back(ask(frame));
                std::memset(bgrx, int(frame), kBytes);
                ++drawn;
            });
            for (int64_t frame = 0; frame < 60; ++frame) {
                giveBack(takeFrame(ahead, frame));
                EXPECT_LE(drawn.load(), frame + 1 + alive);
            }
        }
        EXPECT_EQ(std::vector<int>(30, 1), answered);
        ASSERT_EQ(30u, bridge.threads.size());
        for (const std::thread::id& id : bridge.threads)
            EXPECT_EQ(std::this_thread::get_id(), id);
    }
}

TEST(FramesAheadTest, AFailedFrameFailsItsTurnAndEveryLaterOne) {
    FramesAhead ahead(10, kBytes, 2, [](int64_t frame, uint8_t* bgrx) {
        if (frame == 3)
            throw std::runtime_error("frame 3 cannot be drawn");
        std::memset(bgrx, int(frame), kBytes);
    });
    for (int64_t frame = 0; frame < 3; ++frame)
        giveBack(takeFrame(ahead, frame));
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(ahead.next(), std::runtime_error);
}

TEST(FramesAheadTest, FreedWhileARequestWaitsItAnswersItAsAFailure) {
    FakeBridge bridge;
    RelayOnThisThread here(&bridge);
    std::promise<void> asking;
    GraphicsResult answer;  // what the drawing thread was told
    bool answered = false;
    {
        FramesAhead ahead(5, kBytes, 1, [&](int64_t frame, uint8_t* bgrx) {
            if (frame == 1) {
                asking.set_value();
                quorvane_graphics_request request{};
                quorvane::rasteriseGraphics(request, answer);
                answered = true;
            }
            std::memset(bgrx, int(frame), kBytes);
        });
        giveBack(takeFrame(ahead, 0));
        // Frame 1 asks, and nobody takes its request up: the object goes.
        asking.get_future().wait();
    }
    ASSERT_TRUE(answered);
    EXPECT_EQ(QUORVANE_GRAPHICS_FAILED, answer.code);
    EXPECT_NE(nullptr, std::strstr(answer.raw.error, "given up")) << answer.raw.error;
    EXPECT_TRUE(bridge.threads.empty());
}

TEST(FramesAheadTest, WhileAFrameIsOutTheNextIsDrawnOnlyWhenWaitedFor) {
    // As a graph that keeps each frame until the next one comes: drawing ahead would hold
    // one frame more than drawing when asked.
    std::atomic<int> held{0};
    std::atomic<bool> asking{false};
    FramesAhead ahead(30, kBytes, 1, [&](int64_t frame, uint8_t* bgrx) {
        EXPECT_TRUE(held == 0 || asking) << frame;
        std::memset(bgrx, int(frame), kBytes);
    });
    FramesAhead::Frame kept;
    for (int64_t frame = 0; frame < 30; ++frame) {
        asking = true;
        const FramesAhead::Frame taken = takeFrame(ahead, frame);
        asking = false;
        ++held;
        if (kept.block) {
            --held;
            giveBack(kept);
        }
        kept = taken;
    }
    --held;
    giveBack(kept);
}

TEST(FramesAheadTest, DrawingAndItsSliceHelpersGiveWayToTheTakingThread) {
    using kvr::nodekit::callingThreadNice;
    const int taking = callingThreadNice();
    const int drawingNice = std::max(taking, kvr::nodekit::kPixelWorkNice);
    quorvane::setRenderThreads(4);
    const int takingPolicy = sched_getscheduler(0);
    std::atomic<int> drawing{-1}, lowestHelper{99}, helperSlices{0}, unbatched{0};
    {
        FramesAhead ahead(3, kBytes, 1, [&](int64_t frame, uint8_t* bgrx) {
            drawing = callingThreadNice();
            if (sched_getscheduler(0) != SCHED_BATCH)
                ++unbatched;
            const std::thread::id drawer = std::this_thread::get_id();
            // Slow slices: the helpers take some of them.
            quorvane::forEachSlice(64, [&](int, int) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                if (std::this_thread::get_id() == drawer)
                    return;
                ++helperSlices;
                if (sched_getscheduler(0) != SCHED_BATCH)
                    ++unbatched;
                for (int seen = lowestHelper;
                     callingThreadNice() < seen &&
                     !lowestHelper.compare_exchange_weak(seen, callingThreadNice());) {
                }
            });
            std::memset(bgrx, int(frame), kBytes);
        });
        for (int64_t frame = 0; frame < 3; ++frame)
            giveBack(takeFrame(ahead, frame));
    }
    quorvane::setRenderThreads(0);
    EXPECT_EQ(drawingNice, drawing.load());
    ASSERT_GT(helperSlices.load(), 0);
    EXPECT_GE(lowestHelper.load(), kvr::nodekit::kPixelWorkNice);
    // The drawing and its helpers wake without preempting the encoder's threads.
    EXPECT_EQ(0, unbatched.load());
    EXPECT_EQ(taking, callingThreadNice());
    EXPECT_EQ(takingPolicy, sched_getscheduler(0));
}

TEST(FramesAheadTest, FreedAtAnyPointItStops) {
    // Frames not taken, taken in part, or all taken; with requests on the way; the last
    // frame taken given back after the object has gone.
    for (const int taken : {0, 1, 7, 20}) {
        SCOPED_TRACE(taken);
        FakeBridge bridge;
        RelayOnThisThread here(&bridge);
        FramesAhead::Frame last;
        {
            FramesAhead ahead(20, kBytes, 2, [](int64_t frame, uint8_t* bgrx) {
                if (frame % 2)
                    ask(frame);
                std::memset(bgrx, int(frame), kBytes);
            });
            for (int64_t frame = 0; frame < taken; ++frame) {
                if (last.block)
                    giveBack(last);
                last = takeFrame(ahead, frame);
            }
        }
        if (last.block)
            giveBack(last);
    }
}

}  // namespace
