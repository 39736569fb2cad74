// med/frame/file_add_thread.h: the worker of the main window's file adding. It opens and
// probes the files (picture headers) off the GUI thread and hands each usable one over to
// the GUI thread, which creates its timeline item (`addOneFile`) in the chosen order; the
// command around it is slideshow_movie_editor_frame_adding.cpp.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <wx/arrstr.h>
#include <wx/event.h>
#include <wx/string.h>

#include "med/frame/slideshow_movie_editor_frame.h"
#include "med/project/state_result_signal.h"
#include "peru/p.h"

namespace med {

class CMoviediscStatusFrame;

/// One batch of files. Made, started, waited for (`waitForWorker` on `getFinished`) and
/// destroyed by `addFiles` on the GUI thread; the destructor joins the worker. The worker
/// reads the picture headers ahead on a few probe threads of its own, joined before it
/// reports the batch finished. They touch only their own copies of the paths and lists, the
/// hand-over queue under `m_handOverLock`, the status frame's queued updates and its atomic
/// abort flag. Items are created only on the GUI thread: by the queued wake-up while the GUI
/// thread waits, and by `createHandedOverItems` once the worker has finished. Raises nothing:
/// a file whose handling throws is listed as failed.
class CSlideshowMovieEditorFrame::CFileAddThread : public wxEvtHandler {
public:
    /// `position`: where the first file goes, in seconds (already resolved: not negative).
    CFileAddThread(CSlideshowMovieEditorFrame* frame, CMoviediscStatusFrame* statusFrame,
                   const wxArrayString& files, const wxArrayString& pictureExtensions,
                   const wxArrayString& videoExtensions, double pictureDuration,
                   double position);
    ~CFileAddThread() override;
    CFileAddThread(const CFileAddThread&) = delete;
    CFileAddThread& operator=(const CFileAddThread&) = delete;

    void start();
    const CStateResultSignal& getFinished() const { return *m_finished; }

    /// GUI thread: `addOneFile` for every file handed over so far, in order; after an abort
    /// the rest is dropped (neither added nor listed).
    void createHandedOverItems();
    /// Full names of the files not added, in the order of the batch. GUI thread, after the
    /// worker has finished and `createHandedOverItems` ran.
    wxArrayString getFailures() const;

private:
    struct SHandOver {
        int index;
        wxString path;
        double position;
    };

    void entry();
    void onWake(wxThreadEvent& event);

    CSlideshowMovieEditorFrame* m_frame;  // not owned; GUI thread only
    CMoviediscStatusFrame* m_statusFrame;  // not owned
    const wxArrayString m_files;
    const wxArrayString m_pictureExtensions;
    const wxArrayString m_videoExtensions;
    const double m_pictureDuration;
    const double m_position;
    peru::P<CStateResultSignal> m_finished;
    std::map<int, wxString> m_probeFailures;  // the worker's until m_finished is set
    std::map<int, wxString> m_addFailures;    // GUI thread
    std::mutex m_handOverLock;                // guards m_handOver
    std::deque<SHandOver> m_handOver;
    std::thread m_thread;
};

}  // namespace med
