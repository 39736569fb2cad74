// med/clip_editor/cut_finder_thread.cpp: the search thread's run from the timeline time to the posted
// result.
#include "med/clip_editor/cut_finder_thread.h"

#include <exception>

#include <wx/event.h>

#include "med/clip_editor/found_cut_event.h"
#include "med/core/error.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "peru/log_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

// Searches for a scene cut off the GUI thread, turning a timeline time into source time for the
// detector and the result back again. The constructor sets the running signal before the thread is
// launched, so an owner that waits on it also covers the time until the thread is scheduled. A
// failed start or the end of the run resets it. The result reaches the target through its event
// queue.
CCutFinderThread::CCutFinderThread(peru::P<peru::ISignal> runningSignal,
                                   peru::P<peru::ISignal> abortSignal, wxEvtHandler* target,
                                   IVideoCutDetectorProgressListener* progressListener,
                                   SCutSearchClip clip, double startTime, bool forward,
                                   CVideoCutDetector::TVideoOpener opener)
    : wxThread(wxTHREAD_DETACHED),
      m_runningSignal(std::move(runningSignal)),
      m_abortSignal(std::move(abortSignal)),
      m_target(target),
      m_progressListener(progressListener),
      m_clip(std::move(clip)),
      m_startTime(startTime),
      m_forward(forward),
      m_opener(std::move(opener)) {
    m_runningSignal->set();
}

void CCutFinderThread::start(CCutFinderThread* thread) {
    // After a successful launch the detached thread may already have deleted itself, so the
    // pointer must not be touched again.
    if (thread->Create() == wxTHREAD_NO_ERROR && thread->Run() == wxTHREAD_NO_ERROR)
        return;
    // A thread that never entered is deleted here.
    peru::P<peru::ISignal> running = thread->m_runningSignal;
    // The local reference keeps the signal usable once the thread's members are gone.
    delete thread;
    running->reset();
    throw CError(kInternalError, "Could not start CCutFinderThread");
}

wxThread::ExitCode CCutFinderThread::Entry() {
    try {
        const double time = runSearch();
        // Zero is a valid timeline time; only a negative value means no result.
        if (time >= 0)
            m_target->QueueEvent(new CFoundCutEvent(time));
    } catch (const std::exception& e) {
        // A thread's entry is a boundary: the search ends without a result, as when nothing
        // was found and nothing could be posted.
        peru::getLogManager()->logWarning(
            u"med", wxutil::fromWxString(wxString("Scene-cut search ended early: ") + e.what()));
    }
    // Must stay the last step: once it is reset, the owner may destroy the target and the
    // listener.
    m_runningSignal->reset();
    return nullptr;
}

double CCutFinderThread::runSearch() {
    CVideoCutDetector detector(m_opener ? m_opener : CVideoCutDetector::applicationVideoOpener());
    detector.setAbortSignal(m_abortSignal);
    detector.setProgressListener(m_progressListener);

    const CutRanges& cuts = m_clip.cuts;
    double removed = 0;
    for (const auto& [from, to] : cuts)
        removed += to - from;
    // The offset into the clip is what remains after taking off its timeline start: time 12 in a
    // clip from 10 gives 2.
    const double start = skipCutRanges(m_clip.startTime, m_startTime - m_clip.from, cuts);
    const double lower = m_clip.startTime;
    // The timeline length leaves the cuts out, so their total is added to reach the source end:
    // from 10, to 30, source start 5 and 4 seconds of cuts give 29.
    const double upper = lower + (m_clip.to - m_clip.from) + removed;
    const double found = m_forward ? detector.searchForward(m_clip, start, lower, upper)
                                   : detector.searchBackward(m_clip, start, lower, upper);
    // Returned before the conversion, since adding the clip's timeline start could turn a negative
    // result into a valid-looking time.
    if (found < 0)
        return -1;
    return subtractCutRanges(found, m_clip.startTime, cuts) + m_clip.from;
}

// The initialiser is positional, so its order must follow the struct's fields.
SCutSearchClip cutSearchClipOf(const CTrackListBoxVideoClipItem& clip) {
    return SCutSearchClip{clip.getFileName(), clip.getFrom(), clip.getTo(), clip.getStartTime(),
                          clip.getCuts()};
}

}  // namespace med
