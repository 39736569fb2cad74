// med/clip_editor/video_cut_detector.h: the scene-cut search over a clip's source file: frames decoded at
// the small picture size (forwards in one pass that stops at the first cut, backwards in
// two-second windows, nearest first) and compared by their colour differences against a
// running mean. The thread that runs it lives in cut_finder_thread.h.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include <wx/filename.h>
#include <wx/image.h>

#include "med/core/durations.h"
#include "med/media/kvr_video.h"
#include "peru/i_signal.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class IVideoCutDetectorProgressListener;

/// What a search needs of a video clip, copied from the clip item on the GUI thread so that
/// the search thread never reads the item.
struct SCutSearchClip {
    wxFileName file;
    /// Timeline start and end of the item, seconds.
    double from = 0;
    double to = 0;
    /// Seconds into the file where the item begins.
    double startTime = 0;
    /// Ranges removed from the source, source seconds, sorted.
    CutRanges cuts;
};

/// Finds the nearest abrupt picture change from a source position. Made on the stack of the
/// thread that searches (one search per detector: its history starts empty) and confined to
/// it; the abort signal may be set from any thread. Decoder errors are logged ("med") and
/// end the search with its nothing-found result; nothing is thrown.
class MED_EXPORT CVideoCutDetector : public peru::CObject,
                                     public CKVRVideo::IBitmapRangeListener {
public:
    /// One decoded frame with its source time.
    class MED_EXPORT CCutImage : public peru::CObject {
    public:
        CCutImage(wxImage frameImage, double frameTime)
            : image(std::move(frameImage)), time(frameTime) {}
        wxImage image;
        double time;
    };
    using TCutImageList = std::vector<peru::P<CCutImage>>;
    /// Opens a clip's file as a new video for one window of the search.
    using TVideoOpener = std::function<peru::P<CKVRVideo>(const wxFileName&)>;

    /// Comparisons the running mean covers, the current one included.
    static constexpr size_t kHistoryLength = 20;
    /// A channel is cut when its difference exceeds this many times its mean.
    static constexpr double kCutFactor = 5.0;
    static constexpr double kFirstStep = 0.1;
    static constexpr double kWindowLength = 2.0;
    static constexpr double kRangeMargin = 0.01;
    /// Every this many decoded frames one becomes a progress picture.
    static constexpr int kProgressEvery = 5;
    /// The decoder's size mode for searches (50 pixels wide).
    static constexpr int kVideoSizeMode = 3;

    /// Opens windows with the application's movie engine at the search size.
    static TVideoOpener applicationVideoOpener();

    explicit CVideoCutDetector(TVideoOpener opener = applicationVideoOpener());

    void setAbortSignal(peru::P<peru::ISignal> signal) { m_abortSignal = std::move(signal); }
    /// Not owned; null shows nothing.
    void setProgressListener(IVideoCutDetectorProgressListener* listener) {
        m_progressListener = listener;
    }

    /// Compares two frames and records the difference: true when a channel's difference
    /// exceeds `kCutFactor` times its mean over the history. A second frame of another size
    /// is scaled to the first's.
    bool isCut(const wxImage& first, const wxImage& second);
    /// Decodes the frames from `from` to `to` (either order) into `frames`, in time order;
    /// true when none was obtained.
    bool grabFrames(CKVRVideo& video, double from, double to, TCutImageList& frames);
    /// The source time of the first frame after the nearest cut from `start` within
    /// [lower, upper]; without one `upper` (or the position beyond the next removed range);
    /// aborted: `start`.
    double searchForward(const SCutSearchClip& clip, double start, double lower, double upper);
    /// Likewise backwards; without a cut `lower` (or the position before the previous
    /// removed range).
    double searchBackward(const SCutSearchClip& clip, double start, double lower,
                          double upper);

    bool onFrame(CKVRVideo::SFrame* frame, bool* stop) override;

    size_t getHistorySizeForTesting() const { return m_history.size(); }

private:
    struct SDifference {
        double red, green, blue;
    };

    double search(const SCutSearchClip& clip, double start, double lower, double upper,
                  int direction);
    /// Forwards the frames come in time order: one decoding pass from `from` to `to`
    /// compares them as they arrive and stops at the first cut. The cut's time, or -1.
    double streamForward(const SCutSearchClip& clip, double from, double to);
    /// Opens and decodes one window; false when the video could not be read (logged).
    bool grabWindow(const SCutSearchClip& clip, double from, double to, TCutImageList& frames);
    bool isAborted() const { return m_abortSignal && m_abortSignal->wait(0); }

    TVideoOpener m_opener;
    int m_frameCounter = 0;
    /// While streaming: the frame before, and the time of the first frame after a cut.
    bool m_streaming = false;
    wxImage m_previousFrame;
    double m_streamedCut = -1;
    std::deque<SDifference> m_history;
    peru::P<peru::ISignal> m_abortSignal;
    IVideoCutDetectorProgressListener* m_progressListener = nullptr;
};

}  // namespace med
