// med/timeline_items/track_list_box_video_item_resolver.h: the timeline's background worker
// that makes picture thumbnails with their dates and the frames of clips,
// and hands them to the track list box as events.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/string.h>

#include "med/shell/picture_loading.h"
#include "peru/i_signal.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

class wxEvtHandler;

namespace med {

class CKVRVideo;
class CTrackListBoxVideoItem;

/// One per track list box, made with the box as the result handler and held
/// by `P<>` (the box and each video item). Items ask with `request`; one
/// worker thread at a time serves the queue in order and posts every result
/// (6543, a picture's failure 6551) to the result handler and, once dry or
/// stopped, 6552 to the idle handler. The worker never reads an item: a
/// request copies the file name and rotation. The public operations belong
/// to the GUI thread; `m_queueLock` guards the queue, the failed files, the
/// handlers and every delivery, `m_nameLock` (taken after it) the current
/// file name. `request` and `restart` raise `CError` when no worker starts.
class MED_EXPORT CTrackListBoxVideoItemResolver : public peru::CObject {
public:
    /// Receives the frames of a clip: (index of the time, image, invalid for
    /// a frame that did not decode); answers false to stop early.
    using TFrameSink = std::function<bool(int, const wxImage&)>;

    /// Where the worker's pictures and frames come from; tests give their own.
    struct SSources {
        /// A picture fitted into (width, box height), with its date.
        std::function<SPictureImageWithDate(const wxFileName&, double rotation, int width,
                                            double aspect)>
            loadPicture;
        /// The frames of the file at the times, 50 x 50, in order.
        std::function<void(const wxFileName&, const std::vector<double>&, const TFrameSink&)>
            grabFrames;
        /// The show's width-to-height ratio; asked on the GUI thread.
        std::function<double()> displayAspect;
        /// The worker's first wait, so that a burst of requests is queued first.
        int startDelayMilliseconds = 250;
    };

    static constexpr int kPictureThumbnailWidth = 128;
    static constexpr int kClipFrameSide = 50;

    /// The application's picture loader, video frames and display.
    static SSources applicationSources();

    /// Over `applicationSources`.
    explicit CTrackListBoxVideoItemResolver(wxEvtHandler* resultHandler);
    CTrackListBoxVideoItemResolver(wxEvtHandler* resultHandler, SSources sources);
    ~CTrackListBoxVideoItemResolver() override;

    /// Queues the item's times at the end, or replaces the times of its
    /// request in place (a request in work starts over); starts a worker
    /// when none runs and the resolver is not stopped.
    void request(CTrackListBoxVideoItem* item, const std::vector<double>& times);
    /// Moves the item's waiting request to the front.
    void promote(CTrackListBoxVideoItem* item);
    /// Withdraws the item's request when it is the first one (the one in
    /// work), aborting it; a request further back stays.
    void remove(CTrackListBoxVideoItem* item);
    /// Drops every request and aborts the one in work.
    void cancelAll();
    /// Results still to come: every request's times less its delivered ones.
    int getPendingCount() const;
    /// Name with extension of the file in work; empty when idle.
    wxString getCurrentFileName() const;
    /// A stopped resolver starts no worker, and a running one ends at its
    /// next request.
    void stop();
    void restart();
    bool isStopped() const { return m_stopped.load(); }
    void addFailedFile(const wxString& name);
    wxArrayString takeFailedFiles();
    /// Null clears it.
    void setIdleHandler(wxEvtHandler* handler);
    /// Clears both handlers, drops every request and waits up to
    /// `timeoutMilliseconds` for a running worker to end, so that nothing is
    /// posted to a handler being destroyed. True when no worker runs; its
    /// thread is then joined, so the program may end. The caller holds a
    /// reference.
    bool shutdown(int timeoutMilliseconds);
    bool isWorkerRunning() const;

    /// The frame source over a video (the application's is a mode-2 video of
    /// the file): opens it, fits each frame into 50 x 50 centred on black, and
    /// closes it.
    static void grabVideoFrames(CKVRVideo& video, const std::vector<double>& times,
                                const TFrameSink& sink);

private:
    class CWorker;
    struct SRequest;
    /// What the worker copied out of a request.
    struct SJob {
        peru::P<CTrackListBoxVideoItem> item;
        bool picture = false;
        /// Plain characters: the toolkit's strings are not shared across threads.
        std::wstring path;
        double rotation = 0;
        std::vector<double> times;
    };

    void startWorkerLocked();
    /// Joins and deletes the worker thread unless a shutdown did; GUI thread.
    void joinWorker(int serial);
    /// The worker's loop.
    void runWorker();
    bool takeNextRequest(SJob& job);
    /// Ends the worker's turn: clears the current name, posts 6552.
    void endWorkerLocked();
    void servePicture(const SJob& job);
    void serveClip(const SJob& job);
    void deliverResult(CTrackListBoxVideoItem* item, int index, const wxImage& image,
                       const wxDateTime& date);
    void postPictureFailed(CTrackListBoxVideoItem* item);
    void finishRequest(CTrackListBoxVideoItem* item);
    /// Whether the first request is taken and the item's; callers hold m_queueLock.
    bool isInWorkLocked(const CTrackListBoxVideoItem* item) const;
    void setCurrentFileName(const wxString& name);

    SSources m_sources;
    // guards m_queue, m_index, m_failedFiles, m_resultHandler, m_idleHandler,
    // m_workerRunning, m_displayAspect; taken before m_nameLock
    mutable std::mutex m_queueLock;
    std::condition_variable m_workerEnded;
    std::list<SRequest> m_queue;
    std::map<const CTrackListBoxVideoItem*, std::list<SRequest>::iterator> m_index;
    wxArrayString m_failedFiles;
    wxEvtHandler* m_resultHandler;
    wxEvtHandler* m_idleHandler = nullptr;
    bool m_workerRunning = false;
    double m_displayAspect = 16.0 / 9.0;
    // guards m_currentFileName
    mutable std::mutex m_nameLock;
    std::wstring m_currentFileName;
    std::atomic<bool> m_stopped{false};
    // the started worker threads not joined yet, by serial; GUI thread only
    std::map<int, CWorker*> m_workerThreads;
    int m_nextWorkerSerial = 0;
    peru::P<peru::ISignal> m_abortSignal;
};

}  // namespace med
