// Stand-ins for the preview player's tests and benchmarks: a virtual clock, picture and sound
// extractors of numbered frames and a tone, a recording frame presenter and a player host.
#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "moviedisc/handler/i_animation_extractor.h"
#include "moviedisc/handler/i_audio_extractor.h"
#include "moviedisc/preview/audio_analyzer_animation_extractor.h"
#include "moviedisc/preview/i_frame_presenter.h"
#include "moviedisc/preview/i_player_clock.h"
#include "moviedisc/preview/i_player_host.h"
#include "peru/object.h"
#include "samples_chunk.h"

namespace moviedisctest {

using namespace moviedisc::wx::preview;

/// Time that moves only when someone sleeps (or the test advances it). The tick counter
/// starts where the test says, so a run can cross the wrap at 2^32.
class CVirtualClock : public peru::CObject, public virtual IPlayerClock {
public:
    // A start of 0xFFFFFF00 makes the tick counter wrap to 0 after 256 ms.
    explicit CVirtualClock(uint32_t firstTick = 1000) : m_firstTick(firstTick) {}
    // The sum is made in 64 bits and then cut to 32, which gives the wrap; parts of a millisecond
    // are dropped.
    uint32_t getTickCount() override { return uint32_t(m_firstTick + m_micros / 1000); }
    // Returns at once after moving the time. Sleeps from several threads add up instead of
    // overlapping.
    void sleep(uint32_t milliseconds) override {
        m_micros += uint64_t(milliseconds) * 1000;
        m_slept += milliseconds;
        m_sleeps.fetch_add(1);
        std::lock_guard<std::mutex> locked(m_lock);
        m_sleepLog.push_back(milliseconds);
    }
    // Counts from 0 whatever the first tick is, and does not wrap with the tick counter.
    double getMonotonicSeconds() override { return m_micros / 1e6; }
    // Moves the time without counting as sleep, so neither the total nor the log changes.
    void advance(double seconds) { m_micros += uint64_t(seconds * 1e6); }
    uint64_t getSleptMs() const { return m_slept; }
    // Empties the log, so each call gives the sleeps since the previous one.
    std::vector<uint32_t> takeSleepLog() {
        std::lock_guard<std::mutex> locked(m_lock);
        return std::exchange(m_sleepLog, {});
    }
    std::function<double()> seconds() {
        // The function holds a reference, so the clock lives as long as whoever keeps the
        // function, such as a presenter.
        return [self = peru::P<CVirtualClock>(this)] { return self->getMonotonicSeconds(); };
    }

private:
    const uint32_t m_firstTick;
    std::atomic<uint64_t> m_micros{0};
    std::atomic<uint64_t> m_slept{0};
    std::atomic<int> m_sleeps{0};
    std::mutex m_lock;
    std::vector<uint32_t> m_sleepLog;
};

/// Frames 0 .. count-1 at 25 per second; every pixel of frame i is 0xFF000000 | i (or the test's
/// colour). A test may
/// add work per picture (its clock's time) through onPicture.
class CNumberedFrames : public peru::CObject, public virtual moviedisc::IAnimationExtractor {
public:
    // Sizes below 1 still get one pixel of storage, so a locked picture has memory behind it.
    CNumberedFrames(int count, int width = 32, int height = 18)
        : m_count(count), m_width(width), m_height(height),
          m_pixels(size_t(std::max(width, 1)) * size_t(std::max(height, 1))) {}
    void start() override { ++starts; }
    void close() override {}
    void rewind() override {
        ++rewinds;
        m_index = -1;
    }
    void seek(double seconds, bool) override {
        ++seeks;
        lastSeek = seconds;
        // Stops one frame short, because nextPicture steps first: seek(1.0) sets 24, and the next
        // picture is frame 25 at 1.0 s.
        m_index = int(std::lround(seconds / 0.04)) - 1;
    }
    bool nextPicture() override {
        // At the end the index stays on the last frame, so its time and pixels remain available.
        if (m_index + 1 >= m_count)
            return false;
        ++m_index;
        // Called after the step, so the callback already sees the new picture's time.
        if (onPicture)
            onPicture(m_index);
        return true;
    }
    double getCurrentTime() override { return m_index < 0 ? 0 : m_index * 0.04; }
    double getPictureDuration() override { return 0.04; }
    double getDuration() override { return m_count * 0.04; }
    void handleMessage(moviedisc::handler::CEngineMessage*) override { ++messages; }
    int getWidth() override { return m_width; }
    int getHeight() override { return m_height; }
    int getReserved1() override { return 0; }
    int getReserved2() override { return 0; }
    int getFrameRateNumerator() override { return 25; }
    int getFrameRateDenominator() override { return 1; }
    bool lockPicture(void** pixels, int* pitch) override {
        // Filled anew on every lock: frame 5 is 0xFF000005 throughout. A colour of 0 means the
        // number is used, and before the first picture the number is 0.
        std::fill(m_pixels.begin(), m_pixels.end(),
                  colour ? colour : 0xFF000000u | uint32_t(std::max(m_index, 0)));
        *pixels = m_pixels.data();
        *pitch = m_width * 4;
        return true;
    }
    void unlockPicture() override {}
    double getStartTime() override { return 0; }
    int getReserved3() override { return 0; }
    int getReserved4() override { return 0; }
    int getReserved5() override { return 0; }
    void setFrameDropRatio(double ratio) override { dropRatios.push_back(ratio); }
    int getInteger(int) override { return 0; }

    std::function<void(int)> onPicture;
    /// Every picture in this colour (0xAARRGGBB) instead of its number.
    uint32_t colour = 0;
    int starts = 0, rewinds = 0, seeks = 0, messages = 0;
    // -1 until the first seek.
    double lastSeek = -1;
    std::vector<double> dropRatios;

private:
    const int m_count, m_width, m_height;
    // -1 stands for "before the first picture".
    int m_index = -1;
    std::vector<uint32_t> m_pixels;
};

/// A 1-kHz tone of the given length, 44100 Hz stereo, in chunks of 0.1 s.
class CToneSound : public peru::CObject, public virtual moviedisc::IAudioExtractor {
public:
    explicit CToneSound(double seconds) : m_total(int64_t(seconds * 44100)) {}
    void start() override { ++starts; m_running = true; }
    // Keeps the position, so a later start goes on from there.
    void stop() override { ++stops; m_running = false; }
    // Looks only at the position: a stopped sound can have more and still give no chunk.
    bool hasMore() override { return m_frame < m_total; }
    void rewind() override { ++rewinds; m_frame = 0; }
    bool seek(double seconds) override {
        ++seeks;
        // A seek past the end lands on the end, after which hasMore is false.
        m_frame = std::min(m_total, int64_t(seconds * 44100));
        return true;
    }
    double getCurrentTime() override { return double(m_frame) / 44100; }
    int getSampleRate() override { return 44100; }
    double getDuration() override { return double(m_total) / 44100; }
    peru::P<moviedisc::IAudioChunk> nextChunk() override {
        if (!m_running || m_frame >= m_total)
            return nullptr;
        // The last chunk may be shorter: 0.25 s is 11025 frames, given as 4410, 4410 and 2205.
        const int64_t frames = std::min<int64_t>(4410, m_total - m_frame);
        std::vector<int16_t> samples(size_t(frames) * 2);
        for (int64_t i = 0; i < frames; ++i) {
            // The phase comes from the frame's place in the whole sound, so the wave runs on
            // without a jump from one chunk to the next.
            const auto v = int16_t(8000 * std::sin(2 * M_PI * 1000 * double(m_frame + i) / 44100));
            samples[size_t(i) * 2] = samples[size_t(i) * 2 + 1] = v;
        }
        m_frame += frames;
        return peru::newObject<CSamplesChunk>(std::move(samples), 2);
    }
    void sendMessage(moviedisc::handler::CEngineMessage*) override { ++messages; }

    int starts = 0, stops = 0, rewinds = 0, seeks = 0, messages = 0;

private:
    const int64_t m_total;
    int64_t m_frame = 0;
    bool m_running = false;
};

/// One presented picture as a test sees it.
struct SPresentedRecord {
    double clockSeconds;
    double pictureTime;
    // Taken from the middle of the picture, not from its corner; 0 when the picture has no pixels.
    uint32_t firstPixel;
    uint64_t checksum;
    double meanLuma;
    bool stopped, buffering;
};

/// Records every picture the player presents, with the clock's time.
class CRecordingPresenter : public peru::CObject, public virtual IFramePresenter {
public:
    explicit CRecordingPresenter(std::function<double()> clock) : m_clock(std::move(clock)) {}
    void present(SPlayerFrame&& frame) override {
        // The clock is read before the pixels are gone through, so that work does not delay the
        // recorded time.
        SPresentedRecord record{m_clock(), frame.pictureTime, 0, 1469598103934665603ull, 0,
                                frame.stopped, frame.buffering};
        double luma = 0;
        for (uint32_t pixel : frame.pixels) {
            // The multiplication after each pixel makes the result depend on the order of the
            // pixels and not just on their values.
            record.checksum = (record.checksum ^ pixel) * 1099511628211ull;
            // The weights add up to 1, so the mean lies between 0 and 255; alpha is ignored.
            luma += 0.299 * ((pixel >> 16) & 255) + 0.587 * ((pixel >> 8) & 255) + 0.114 * (pixel & 255);
        }
        // Without pixels there is no middle to read and the mean would divide by zero.
        if (!frame.pixels.empty()) {
            // For 320x180 this is 90 * 320 + 160 = 28960.
            record.firstPixel = frame.pixels[size_t(frame.height / 2) * size_t(frame.width) +
                                             size_t(frame.width / 2)];
            record.meanLuma = luma / double(frame.pixels.size());
        }
        // Locked only for the append, since a test may read the records while the player's thread
        // presents.
        std::lock_guard<std::mutex> locked(m_lock);
        m_records.push_back(record);
    }
    std::vector<SPresentedRecord> records() {
        std::lock_guard<std::mutex> locked(m_lock);
        return m_records;
    }
    // Empties the list, whereas records() copies it and leaves it in place.
    std::vector<SPresentedRecord> take() {
        std::lock_guard<std::mutex> locked(m_lock);
        return std::exchange(m_records, {});
    }

private:
    std::function<double()> m_clock;
    std::mutex m_lock;
    std::vector<SPresentedRecord> m_records;
};

/// A host that counts what the player tells it; the level meter paints on a grey background.
class CTestHost : public IPlayerHost {
public:
    bool onPlayRequested() override {
        // Counted before the callback runs, so the callback already sees this request.
        ++playRequests;
        if (onPlayRequest)
            onPlayRequest();
        return hasListener;
    }
    bool onPlayerPosition(double current, double duration) override {
        std::lock_guard<std::mutex> locked(lock);
        positions.push_back({current, duration});
        return hasListener;
    }
    void onPlayerReachedEnd() override { ++ended; }
    peru::P<moviedisc::IAnimationExtractor> makeLevelMeter(double duration, int width,
                                                           int height) override {
        ++levelMeters;
        // Captures nothing, so the meter may keep and call it after this method has returned.
        auto background = [](int w, int h) {
            SMeterPicture picture;
            picture.width = w;
            picture.height = h;
            picture.pixels.assign(size_t(w) * size_t(h), 0xFF404040u);
            return picture;
        };
        return peru::newObject<CAudioAnalyzerAnimationExtractor>(
            duration, width, height, background,
            CAudioAnalyzerAnimationExtractor::SColours{0xFFFFFF00u, 0xFF00FF00u, 0xFFFF0000u});
    }
    void onPlayerThreadEnded(bool) override { ++threadEnds; }
    void onPlayerThreadStarting() override {}
    void runPostedWork() override {}

    // The answer to play requests and position reports; false unless a test sets it.
    bool hasListener = false;
    std::function<void()> onPlayRequest;
    // Atomic because a test polls them, as when waiting for the end, while the player's thread
    // counts.
    std::atomic<int> playRequests{0}, ended{0}, levelMeters{0}, threadEnds{0};
    // Guards the positions alone; a test reading them during play must take it.
    std::mutex lock;
    std::vector<std::pair<double, double>> positions;
};

}  // namespace moviedisctest
