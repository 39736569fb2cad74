// moviedisc/preview/audio_analyzer_animation_extractor.h: the spectrum level meter that the
// preview shows in place of a movie picture when a movie has sound only.
#pragma once

#include "moviedisc_preview_export.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include <wx/gdicmn.h>

#include "moviedisc/handler/i_animation_extractor.h"
#include "moviedisc/handler/i_audio_chunk.h"
#include "moviedisc/preview/audio_analyzer_cache.h"
#include "moviedisc/preview/real_fft_plan.h"
#include "peru/object.h"
#include "peru/p.h"

namespace moviedisc::wx::preview {

/// A picture of B, G, R, A bytes per pixel, rows top first, width * 4 bytes each.
struct SMeterPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, so B, G, R, A in memory
};

/// Plays like a movie picture (IAnimationExtractor): the panel hands it each sound chunk it
/// plays with the chunk's movie time (addChunk); each next picture analyses the sound at the
/// meter's time (0.04 s per picture) and paints bars and peak markers over the skin background.
/// Made with peru::newObject on the GUI thread, where resize also runs; the player thread calls
/// the rest. It draws with its own pixel routines (no toolkit object leaves the GUI thread).
/// Lock order: the queue lock before the picture lock.
class MOVIEDISC_PREVIEW_EXPORT CAudioAnalyzerAnimationExtractor
    : public peru::CObject,
      public virtual moviedisc::IAnimationExtractor {
public:
    /// The background for a picture size, prepared on the GUI thread (construction and resize).
    using BackgroundSource = std::function<SMeterPicture(int width, int height)>;
    /// Colours 0xAARRGGBB of the bars' top, bottom and the peak markers.
    struct SColours {
        uint32_t top, bottom, peak;
    };

    /// The skin's "background.png" and colours (GUI thread).
    CAudioAnalyzerAnimationExtractor(double duration, int width, int height);
    /// Given background and colours (tests, and pictures without the toolkit).
    CAudioAnalyzerAnimationExtractor(double duration, int width, int height,
                                     BackgroundSource background, SColours colours);
    ~CAudioAnalyzerAnimationExtractor() override;

    void start() override;
    void close() override {}
    void rewind() override;
    void seek(double seconds, bool exact) override;
    bool nextPicture() override;
    double getCurrentTime() override;
    double getPictureDuration() override { return 0.04; }
    double getDuration() override { return m_duration; }
    void handleMessage(handler::CEngineMessage*) override {}
    int getWidth() override;
    int getHeight() override;
    int getReserved1() override { return 1; }
    int getReserved2() override { return 1; }
    int getFrameRateNumerator() override { return 1; }
    int getFrameRateDenominator() override { return 25; }
    /// The last analysed picture, or the background alone when none is there (after a rewind
    /// or seek). Holds the picture lock until unlockPicture, so getWidth and getHeight give
    /// this picture's size until then (a resize waits for the lock).
    bool lockPicture(void** pixels, int* pitch) override;
    void unlockPicture() override;
    double getStartTime() override { return 0; }
    int getReserved3() override { return 0; }
    int getReserved4() override { return 0; }
    int getReserved5() override { return 0; }
    void setFrameDropRatio(double) override {}
    int getInteger(int) override { return 0; }

    /// Queues a chunk the panel played, with its movie time (player thread).
    void addChunk(double time, peru::P<moviedisc::IAudioChunk> chunk);
    /// New picture size (GUI thread); the holders are made again by the next analysis.
    void resize(const wxSize& size);
    void setBottomMargin(int margin);

    /// Runs `hook` as lockPicture begins, before it takes the picture lock (widens the window
    /// in which a resize can land between a caller's size read and its lock).
    void setBeforePictureLockForTesting(std::function<void()> hook) {
        m_beforePictureLock = std::move(hook);
    }
    /// The bar and peak holders (null before the first analysis).
    peru::P<CAudioAnalyzerCache> getBarHolderForTesting();
    peru::P<CAudioAnalyzerCache> getPeakHolderForTesting();

private:
    struct SQueued {
        double time;
        peru::P<moviedisc::IAudioChunk> chunk;
    };
    struct SGathered {
        const int16_t* samples;
        int count;
    };

    void resetHolders();
    std::vector<float> analyse(const std::vector<SGathered>& chunks, int channels);
    void paint();

    const double m_duration;
    std::atomic<int> m_width;
    std::atomic<int> m_height;
    BackgroundSource m_backgroundSource;
    std::function<void()> m_beforePictureLock;
    const SColours m_colours;

    std::mutex m_queueLock;  // guards the members up to m_pictureLock; taken before it
    std::deque<SQueued> m_queue;
    peru::P<CAudioAnalyzerCache> m_barHolder;
    peru::P<CAudioAnalyzerCache> m_peakHolder;
    double m_currentTime = 0;
    int m_bottomMargin = 100;
    SRealFftPlan m_plan;

    std::mutex m_pictureLock;  // guards the members below; held from lockPicture to unlock
    SMeterPicture m_background;
    SMeterPicture m_picture;  // empty when dropped
};

}  // namespace moviedisc::wx::preview
