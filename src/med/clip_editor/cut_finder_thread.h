// med/clip_editor/cut_finder_thread.h: the worker thread of the clip editor's scene-cut search.
#pragma once

#include <wx/thread.h>

#include "med/clip_editor/video_cut_detector.h"
#include "peru/i_signal.h"
#include "peru/p.h"
#include "med_export.h"

class wxEvtHandler;

namespace med {

class CTrackListBoxVideoClipItem;
class IVideoCutDetectorProgressListener;

/// One search from a timeline time of a clip, forwards or backwards; posts the timeline time
/// it found (or its start, when aborted) to the target as a `CFoundCutEvent`. Detached: made
/// with `new` and handed to `start`, it deletes itself. The running signal is set from
/// construction to the end of the work; the target and the progress listener are used only
/// while it is set, so their owner waits for it before it goes. Catches everything it
/// raises.
class MED_EXPORT CCutFinderThread : public wxThread {
public:
    CCutFinderThread(peru::P<peru::ISignal> runningSignal, peru::P<peru::ISignal> abortSignal,
                     wxEvtHandler* target, IVideoCutDetectorProgressListener* progressListener,
                     SCutSearchClip clip, double startTime, bool forward,
                     CVideoCutDetector::TVideoOpener opener = {});

    /// Runs the thread; raises `CError` id 2 when it cannot (the thread is deleted and the
    /// running signal reset).
    static void start(CCutFinderThread* thread);

protected:
    ExitCode Entry() override;

private:
    /// The timeline time to post, or a negative value for none.
    double runSearch();

    peru::P<peru::ISignal> m_runningSignal;
    peru::P<peru::ISignal> m_abortSignal;
    wxEvtHandler* m_target;
    IVideoCutDetectorProgressListener* m_progressListener;
    const SCutSearchClip m_clip;
    const double m_startTime;
    const bool m_forward;
    CVideoCutDetector::TVideoOpener m_opener;
};

/// What a search needs of the clip item; GUI thread.
MED_EXPORT SCutSearchClip cutSearchClipOf(const CTrackListBoxVideoClipItem& clip);

}  // namespace med
