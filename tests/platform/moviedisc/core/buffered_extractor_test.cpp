// The render-ahead extractor (flag 1) against the one that renders on the caller's thread
// (flag 0): the same frames at the same times, seeks to the first frame at or after a time,
// the ring's state as its listener hears it, an even frame drop, and release while the
// worker renders (the thread sanitizer judges the last).
#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/moviedisc/support/engine_fixture.h"

using namespace quorvanetest;

namespace {

struct PictureReleaser {
    void operator()(quorvane_extractor* x) const { x->vtbl->release(x); }
};
using PictureExtractor = std::unique_ptr<quorvane_extractor, PictureReleaser>;

/// Records what an extractor reports, from whatever thread it reports on.
struct RecordingListener {
    quorvane_extractor_listener base;
    std::mutex lock;  // guards everything below
    std::vector<std::pair<int, int>> states;
    int clears = 0, sets = 0;
    /// Run once, on the worker, at its first word that it has nothing to render.
    std::function<void()> onFirstClear;

    RecordingListener() { base.vtbl = &kVtbl; }
    static RecordingListener* of(quorvane_extractor_listener* l) {
        return reinterpret_cast<RecordingListener*>(l);
    }
    std::vector<std::pair<int, int>> taken() {
        std::lock_guard<std::mutex> l(lock);
        return std::exchange(states, {});
    }
    /// Waits (up to 20 s) until a report of a full ring arrives; all reports up to it.
    std::vector<std::pair<int, int>> untilFull() {
        std::vector<std::pair<int, int>> seen;
        for (int i = 0; i < 2000; ++i) {
            for (auto s : taken()) {
                seen.push_back(s);
                if (s.first == s.second)
                    return seen;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "the ring never filled";
        return seen;
    }

    static const quorvane_extractor_listener_vtbl kVtbl;
};
const quorvane_extractor_listener_vtbl RecordingListener::kVtbl = {
    [](quorvane_extractor_listener* l, int) {
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> g(of(l)->lock);
            if (++of(l)->clears == 1)
                hook = of(l)->onFirstClear;
        }
        if (hook)
            hook();
    },
    [](quorvane_extractor_listener* l, int, int filled, int capacity) {
        std::lock_guard<std::mutex> g(of(l)->lock);
        of(l)->states.emplace_back(filled, capacity);
    },
    [](quorvane_extractor_listener* l, int) {
        std::lock_guard<std::mutex> g(of(l)->lock);
        ++of(l)->sets;
    }};

PictureExtractor openPictures(const std::string& infile, int width, int height, int buffered,
                              quorvane_extractor_listener* listener = nullptr) {
    auto p = paramsOf(infile, width, height, 25, 1);
    PictureExtractor x(
        MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, buffered, 0, listener));
    EXPECT_TRUE(x) << lastErrorText();
    if (x)
        x->vtbl->play(x.get());
    return x;
}

struct Shot {
    double time;
    Frame frame;
};

/// Up to count frames from where the extractor stands.
std::vector<Shot> pullShots(quorvane_extractor* x, int count = 1 << 20) {
    std::vector<Shot> shots;
    while (int(shots.size()) < count && x->vtbl->advance(x))
        shots.push_back({x->vtbl->getTimestamp(x), grabFrame(x)});
    return shots;
}

/// Four blank seconds of 100 frames whose colour changes every frame.
std::string numberedFrames() {
    std::string tracks;
    for (int i = 0; i < 100; ++i) {
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02X%02X00", i, 255 - i);
        tracks += track(i * 0.04, 0.04, 0, blank(0.04, colour));
    }
    return videoInfile(4, tracks);
}

class BufferedExtractorTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = tempFolder(); }
    std::string m_dir;
};

TEST_F(BufferedExtractorTest, SameFramesAtTheSameTimesAsTheUnbufferedOne) {
    // Two photos with Ken Burns crossfading into each other, then a 1080p clip.
    const std::string a = m_dir + "/a.jpg", b = m_dir + "/b.jpg", clip = m_dir + "/clip.mp4";
    ASSERT_EQ(0, run("ffmpeg -nostdin -v error -f lavfi -i testsrc=s=1600x1200 -frames:v 1 " + a));
    ASSERT_EQ(0,
              run("ffmpeg -nostdin -v error -f lavfi -i mandelbrot=s=1200x1600 -frames:v 1 " + b));
    ASSERT_EQ(0, run("ffmpeg -nostdin -v error -f lavfi -i testsrc2=s=1920x1080:r=25:d=2 "
                     "-c:v mpeg4 -q:v 4 " +
                     clip));
    const double s[3] = {0.1, -0.05, 0.2}, e[3] = {-0.1, 0.1, 0.05};
    const std::string video = "<video duration=\"2\" starttime=\"0\" src=\"" + clip +
                              "\" rotation=\"0\" mirrorvertical=\"0\" mirrorhorizontal=\"0\"/>";
    const std::string movie =
        videoInfile(5, track(0, 2, 0, pictureFilter(a, 2, "#000000", 0, s, e)) +
                           track(1.5, 1.5, 0, pictureFilter(b, 1.5, "#000000", 0, e, s)) +
                           track(1.5, 0.5, 5, filter("transitions/transition_crossfade.seq", 0.5)) +
                           track(3, 2, 0, video));
    PictureExtractor plain = openPictures(movie, 160, 90, 0),
                     buffered = openPictures(movie, 160, 90, 1);
    ASSERT_TRUE(plain && buffered);
    const std::vector<Shot> want = pullShots(plain.get()), got = pullShots(buffered.get());
    ASSERT_EQ(125u, want.size());
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_DOUBLE_EQ(want[i].time, got[i].time) << i;
        EXPECT_TRUE(want[i].frame.bytes == got[i].frame.bytes) << "frame " << i;
    }
    EXPECT_EQ(0, buffered->vtbl->advance(buffered.get()));  // the end stays the end
    EXPECT_EQ(0, buffered->vtbl->advance(buffered.get()));

    // After a seek (or a rewind) the first frame is the one at or after the time.
    for (double t : {2.5, 1.01, 4.0, 0.0, 3.999}) {
        plain->vtbl->seek(plain.get(), t, 0);
        buffered->vtbl->seek(buffered.get(), t, 0);
        const std::vector<Shot> p = pullShots(plain.get(), 2), b = pullShots(buffered.get(), 2);
        ASSERT_EQ(2u, b.size()) << t;
        EXPECT_GE(b[0].time, t - 1e-9) << t;
        EXPECT_LT(b[0].time, t + 0.04) << t;
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_DOUBLE_EQ(p[i].time, b[i].time) << t;
            EXPECT_TRUE(p[i].frame.bytes == b[i].frame.bytes) << t;
        }
    }
    buffered->vtbl->rewind(buffered.get());
    const std::vector<Shot> again = pullShots(buffered.get(), 1);
    ASSERT_EQ(1u, again.size());
    EXPECT_EQ(0.0, again[0].time);
    EXPECT_TRUE(again[0].frame.bytes == want[0].frame.bytes);
    EXPECT_EQ(0.0, buffered->vtbl->getStartTime(buffered.get()));
}

TEST_F(BufferedExtractorTest, ListenerSeesTheRingFillAndRefillAfterEachFlush) {
    RecordingListener listener;
    PictureExtractor x = openPictures(numberedFrames(), 32, 18, 1, &listener.base);
    ASSERT_TRUE(x);
    auto expectRising = [](const std::vector<std::pair<int, int>>& seen, int from,
                           const char* when) {
        ASSERT_FALSE(seen.empty()) << when;
        const int capacity = seen.back().second;
        EXPECT_GE(capacity, 3) << when;
        EXPECT_EQ(from, seen.front().first) << when;
        for (size_t i = 1; i < seen.size(); ++i) {
            EXPECT_EQ(capacity, seen[i].second) << when;
            EXPECT_EQ(seen[i - 1].first + 1, seen[i].first) << when << ", report " << i;
        }
    };
    // Playing without taking a frame: the ring fills, one frame per report.
    expectRising(listener.untilFull(), 1, "at the start");
    // A seek, a reset message and a rewind each empty it; it fills again from 0.
    x->vtbl->seek(x.get(), 2.0, 0);
    expectRising(listener.untilFull(), 0, "after a seek");
    quorvane_message* reset = MovieDisc_createMessage(1);
    x->vtbl->postMessage(x.get(), reset);
    reset->vtbl->release(reset);
    expectRising(listener.untilFull(), 0, "after a reset message");
    // The reset kept the place: the next frame is still the one at 2 s.
    ASSERT_EQ(1, x->vtbl->advance(x.get()));
    EXPECT_DOUBLE_EQ(2.0, x->vtbl->getTimestamp(x.get()));
    listener.untilFull();  // the place it freed is filled again
    x->vtbl->rewind(x.get());
    expectRising(listener.untilFull(), 0, "after a rewind");
    std::lock_guard<std::mutex> l(listener.lock);
    EXPECT_GT(listener.clears, 0);
    EXPECT_GT(listener.sets, 0);
}

TEST_F(BufferedExtractorTest, ASeekWhileTheWorkerTellsTheListenerItIsIdleIsNotLost) {
    // The worker lets its lock go to tell the listener; a seek in that time flushes the ring
    // and wakes nobody, so the worker must look again before it waits.
    RecordingListener listener;
    quorvane_extractor* seen = nullptr;
    listener.onFirstClear = [&] { seen->vtbl->seek(seen, 2.0, 0); };
    const std::string movie = numberedFrames();
    auto p = paramsOf(movie, 32, 18, 25, 1);
    PictureExtractor x(MovieDisc_getAnimationExtractor(nullptr, nullptr, &p, 1, 0, &listener.base));
    ASSERT_TRUE(x) << lastErrorText();
    seen = x.get();
    x->vtbl->play(x.get());
    // Reports until the ring, full before the seek, has been emptied and filled again.
    std::vector<std::pair<int, int>> all;
    auto refilled = [&] {
        auto flushed = std::find_if(all.begin(), all.end(), [](auto s) { return s.first == 0; });
        return std::any_of(flushed, all.end(), [](auto s) { return s.first == s.second; });
    };
    for (int i = 0; i < 2000 && !refilled(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (auto s : listener.taken())
            all.push_back(s);
    }
    ASSERT_TRUE(refilled()) << all.size() << " reports, the ring never filled after the seek";
    ASSERT_EQ(1, x->vtbl->advance(x.get()));
    EXPECT_DOUBLE_EQ(2.0, x->vtbl->getTimestamp(x.get()));
}

TEST_F(BufferedExtractorTest, FrameDropStepsOverAnEvenShareOfFrames) {
    PictureExtractor x = openPictures(numberedFrames(), 32, 18, 1);
    ASSERT_TRUE(x);
    x->vtbl->setFrameDrop(x.get(), 0.3);
    x->vtbl->rewind(x.get());  // frames rendered before the setting go
    const std::vector<Shot> shots = pullShots(x.get());
    EXPECT_NEAR(70, int(shots.size()), 1);
    for (size_t i = 1; i < shots.size(); ++i) {
        const double step = shots[i].time - shots[i - 1].time;
        EXPECT_GT(step, 0.03) << i;  // increasing, never the same frame twice
        EXPECT_LT(step, 0.09) << i;  // never two frames dropped in a row at 0.3
        // Each frame shows its own colour: red counts the frame.
        EXPECT_EQ(int(std::lround(shots[i].time * 25)), shots[i].frame.at(0, 0)[0]) << i;
    }
}

TEST_F(BufferedExtractorTest, ReleaseAndCloseWhileTheWorkerRenders) {
    const std::string big = m_dir + "/big.jpg";
    ASSERT_EQ(0,
              run("ffmpeg -nostdin -v error -f lavfi -i testsrc=s=3000x2000 -frames:v 1 " + big));
    const std::string movie = videoInfile(8, track(0, 4, 0, pictureFilter(big, 4)) +
                                                 track(4, 4, 1, pictureFilter(big, 4)));
    for (int i = 0; i < 3; ++i) {
        RecordingListener listener;
        PictureExtractor x = openPictures(movie, 640, 360, 1, &listener.base);
        ASSERT_TRUE(x);
        if (i == 1) {
            ASSERT_EQ(1, x->vtbl->advance(x.get()));
        }
        if (i == 2) {
            x->vtbl->close(x.get());
            EXPECT_EQ(0, x->vtbl->advance(x.get()));
            Frame f = grabFrame(x.get());  // the last frame handed out stays readable
            EXPECT_EQ(640 * 360 * 4u, f.bytes.size());
        }
        x.reset();  // joins the worker before the listener goes
    }
}

}  // namespace
