// med/timeline_items/track_list_box_video_item_resolver.cpp: the request queue, the worker
// thread and the delivery of results under the queue's lock.
#include "med/timeline_items/track_list_box_video_item_resolver.h"

#include <chrono>
#include <exception>
#include <utility>

#include <wx/app.h>
#include <wx/log.h>
#include <wx/thread.h>

#include "med/core/error.h"
#include "med/core/image_functions.h"
#include "med/media/kvr_video.h"
#include "med/media/movie_disc_handler.h"
#include "med/media/movie_disc_handler_display_system_info.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_item.h"
#include "peru/mutex_factory.h"

namespace med {

/// One queued request. `item` keeps the item alive while it waits.
struct CTrackListBoxVideoItemResolver::SRequest {
    std::vector<double> times;
    peru::P<CTrackListBoxVideoItem> item;
    int deliveredCount = 0;
    bool taken = false;
    bool picture = false;
    std::wstring path;
    double rotation = 0;
};

/// The worker; it holds the resolver, so the resolver outlives it. The
/// toolkit still uses the thread after every part of it that is ours (it
/// drops the thread's own records, under a lock it frees at the program's
/// exit, while the thread unwinds), so the thread is joined on the GUI
/// thread: the worker asks for that as it ends, and a shutdown joins it first.
class CTrackListBoxVideoItemResolver::CWorker : public wxThread {
public:
    CWorker(peru::P<CTrackListBoxVideoItemResolver> resolver, int serial)
        : wxThread(wxTHREAD_JOINABLE), m_resolver(std::move(resolver)), m_serial(serial) {}

protected:
    ExitCode Entry() override {
        try {
            m_resolver->runWorker();
        } catch (...) {
            // A thread's entry is a boundary; every request catches its own
            // failures, so this is only an allocation that failed.
            wxLogWarning("Thumbnail worker ended early");
        }
        return nullptr;
    }

    void OnExit() override {
        if (wxTheApp)
            wxTheApp->CallAfter(
                [resolver = m_resolver, serial = m_serial] { resolver->joinWorker(serial); });
    }

private:
    peru::P<CTrackListBoxVideoItemResolver> m_resolver;
    const int m_serial;
};

namespace {

double applicationDisplayAspect() {
    try {
        const peru::P<CMovieEditorApp>& app = getMovieEditorApp();
        if (app && app->getMovieDiscHandler())
            return app->getMovieDiscHandler()->queryDisplayInfo(*app)->getAspectRatio();
    } catch (...) {
        // Without an engine the editor's default shape serves.
    }
    return 16.0 / 9.0;
}

CTrackListBoxVideoItemResolver::SSources makeApplicationSources() {
    CTrackListBoxVideoItemResolver::SSources sources;
    sources.loadPicture = &loadPictureImageWithDate;
    sources.grabFrames = [](const wxFileName& file, const std::vector<double>& times,
                            const CTrackListBoxVideoItemResolver::TFrameSink& sink) {
        peru::P<CKVRVideo> video = peru::newObject<CKVRVideo>(file, 2);
        CTrackListBoxVideoItemResolver::grabVideoFrames(*video, times, sink);
    };
    sources.displayAspect = &applicationDisplayAspect;
    return sources;
}

/// Items own toolkit bitmaps, so their last reference must go on the GUI
/// thread: the worker hands its references over to it.
void releaseOnGuiThread(peru::P<CTrackListBoxVideoItem>& item) {
    if (!item)
        return;
    if (!wxThread::IsMain() && wxTheApp)
        wxTheApp->CallAfter([held = std::move(item)]() {});
    item = nullptr;
}

void logUnreadablePicture(const std::wstring& path) {
    wxLogWarning("Thumbnail: the picture '%s' could not be read", wxString(path));
}

}  // namespace

CTrackListBoxVideoItemResolver::SSources CTrackListBoxVideoItemResolver::applicationSources() {
    return makeApplicationSources();
}

CTrackListBoxVideoItemResolver::CTrackListBoxVideoItemResolver(wxEvtHandler* resultHandler)
    : CTrackListBoxVideoItemResolver(resultHandler, applicationSources()) {}

CTrackListBoxVideoItemResolver::CTrackListBoxVideoItemResolver(wxEvtHandler* resultHandler,
                                                               SSources sources)
    : m_sources(std::move(sources)), m_resultHandler(resultHandler),
      m_abortSignal(peru::createSignal()) {}

CTrackListBoxVideoItemResolver::~CTrackListBoxVideoItemResolver() {
    // No worker runs here: a running one holds a reference.
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_queue.clear();
    m_index.clear();
}

void CTrackListBoxVideoItemResolver::request(CTrackListBoxVideoItem* item,
                                             const std::vector<double>& times) {
    if (!item)
        return;
    std::lock_guard<std::mutex> lock(m_queueLock);
    const auto found = m_index.find(item);
    if (found != m_index.end()) {
        SRequest& waiting = *found->second;
        if (waiting.taken)
            m_abortSignal->set();  // the run in work starts over with the new times
        waiting.times = times;
        waiting.taken = false;
        waiting.deliveredCount = 0;
        waiting.rotation = item->getRotation();
    } else {
        SRequest fresh;
        fresh.times = times;
        fresh.item = item;
        fresh.picture = toTrackListBoxPictureItem(item) != nullptr;
        fresh.path = item->getFileName().GetFullPath().ToStdWstring();
        fresh.rotation = item->getRotation();
        m_queue.push_back(std::move(fresh));
        m_index[item] = std::prev(m_queue.end());
    }
    if (!m_workerRunning && !m_stopped)
        startWorkerLocked();
}

void CTrackListBoxVideoItemResolver::promote(CTrackListBoxVideoItem* item) {
    std::lock_guard<std::mutex> lock(m_queueLock);
    const auto found = m_index.find(item);
    if (found == m_index.end() || found->second->taken)
        return;
    m_queue.splice(m_queue.begin(), m_queue, found->second);
}

void CTrackListBoxVideoItemResolver::remove(CTrackListBoxVideoItem* item) {
    peru::P<CTrackListBoxVideoItem> released;  // let go of outside the lock
    std::lock_guard<std::mutex> lock(m_queueLock);
    if (m_queue.empty() || m_queue.front().item.get() != item)
        return;
    released = m_queue.front().item;
    m_index.erase(item);
    m_queue.pop_front();
    m_abortSignal->set();
}

void CTrackListBoxVideoItemResolver::cancelAll() {
    std::list<SRequest> dropped;  // released outside the lock
    std::lock_guard<std::mutex> lock(m_queueLock);
    if (!m_queue.empty()) {
        m_abortSignal->set();
        dropped.swap(m_queue);
    }
    m_index.clear();
}

int CTrackListBoxVideoItemResolver::getPendingCount() const {
    std::lock_guard<std::mutex> lock(m_queueLock);
    int pending = 0;
    for (const SRequest& waiting : m_queue)
        pending += static_cast<int>(waiting.times.size()) - waiting.deliveredCount;
    return pending;
}

wxString CTrackListBoxVideoItemResolver::getCurrentFileName() const {
    std::lock_guard<std::mutex> lock(m_nameLock);
    return wxString(m_currentFileName);
}

void CTrackListBoxVideoItemResolver::stop() { m_stopped = true; }

void CTrackListBoxVideoItemResolver::restart() {
    m_stopped = false;
    std::lock_guard<std::mutex> lock(m_queueLock);
    if (!m_queue.empty() && !m_workerRunning)
        startWorkerLocked();
}

void CTrackListBoxVideoItemResolver::addFailedFile(const wxString& name) {
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_failedFiles.Add(name);
}

wxArrayString CTrackListBoxVideoItemResolver::takeFailedFiles() {
    std::lock_guard<std::mutex> lock(m_queueLock);
    wxArrayString taken = m_failedFiles;
    m_failedFiles.Clear();
    return taken;
}

void CTrackListBoxVideoItemResolver::setIdleHandler(wxEvtHandler* handler) {
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_idleHandler = handler;
}

bool CTrackListBoxVideoItemResolver::shutdown(int timeoutMilliseconds) {
    std::list<SRequest> dropped;  // released outside the lock
    std::unique_lock<std::mutex> lock(m_queueLock);
    m_resultHandler = nullptr;
    m_idleHandler = nullptr;
    m_stopped = true;
    m_abortSignal->set();
    dropped.swap(m_queue);
    m_index.clear();
    if (!m_workerEnded.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds),
                                [this] { return !m_workerRunning; }))
        return false;
    lock.unlock();
    // Every worker has ended its loop: joining waits only for the threads' ends.
    while (!m_workerThreads.empty())
        joinWorker(m_workerThreads.begin()->first);
    return true;
}

bool CTrackListBoxVideoItemResolver::isWorkerRunning() const {
    std::lock_guard<std::mutex> lock(m_queueLock);
    return m_workerRunning;
}

void CTrackListBoxVideoItemResolver::startWorkerLocked() {
    if (m_sources.displayAspect)
        m_displayAspect = m_sources.displayAspect();
    auto* worker = new CWorker(this, m_nextWorkerSerial);
    if (worker->Create() != wxTHREAD_NO_ERROR) {
        delete worker;
        throw CError(kInternalError, "Could not start CTrackListBoxVideoItemListenerThread");
    }
    m_workerRunning = true;
    if (worker->Run() != wxTHREAD_NO_ERROR) {
        // A created thread that does not run never enters; it is deleted here.
        m_workerRunning = false;
        delete worker;
        throw CError(kInternalError, "Could not start CTrackListBoxVideoItemListenerThread");
    }
    m_workerThreads[m_nextWorkerSerial++] = worker;
}

void CTrackListBoxVideoItemResolver::joinWorker(int serial) {
    const auto found = m_workerThreads.find(serial);
    if (found == m_workerThreads.end())
        return;  // a shutdown joined it
    CWorker* worker = found->second;
    m_workerThreads.erase(found);
    worker->Wait(wxTHREAD_WAIT_BLOCK);
    delete worker;
}

void CTrackListBoxVideoItemResolver::runWorker() {
    if (m_sources.startDelayMilliseconds > 0)
        wxMilliSleep(static_cast<unsigned long>(m_sources.startDelayMilliseconds));
    SJob job;
    while (takeNextRequest(job)) {
        if (job.picture)
            servePicture(job);
        else
            serveClip(job);
        releaseOnGuiThread(job.item);
    }
}

bool CTrackListBoxVideoItemResolver::takeNextRequest(SJob& job) {
    releaseOnGuiThread(job.item);
    job = SJob();
    std::lock_guard<std::mutex> lock(m_queueLock);
    if (m_stopped || m_queue.empty()) {
        if (m_queue.empty())
            m_index.clear();
        endWorkerLocked();
        return false;
    }
    SRequest& first = m_queue.front();
    first.taken = true;
    // Reset under the lock, so that a remove between taking and working is not lost.
    m_abortSignal->reset();
    job.item = first.item;
    job.picture = first.picture;
    job.path = first.path;
    job.rotation = first.rotation;
    job.times = first.times;
    setCurrentFileName(wxFileName(wxString(first.path)).GetFullName());
    return true;
}

void CTrackListBoxVideoItemResolver::endWorkerLocked() {
    setCurrentFileName(wxString());
    m_workerRunning = false;
    if (m_idleHandler)
        m_idleHandler->QueueEvent(new wxCommandEvent(EVT_MED_POSTED_COMMAND, kResolverIdleCommand));
    m_workerEnded.notify_all();
}

void CTrackListBoxVideoItemResolver::servePicture(const SJob& job) {
    CTrackListBoxVideoItem* item = job.item.get();
    try {
        SPictureImageWithDate loaded =
            m_sources.loadPicture(wxFileName(wxString(job.path)), job.rotation,
                                  kPictureThumbnailWidth, m_displayAspect);
        if (!loaded.image.IsOk())
            logUnreadablePicture(job.path);
        deliverResult(item, 0, loaded.image, loaded.date);
    } catch (...) {
        // The editor's and the base library's errors are no std::exception:
        // every failure marks the picture and gives it an empty thumbnail.
        logUnreadablePicture(job.path);
        postPictureFailed(item);
        deliverResult(item, 0, wxImage(kPictureThumbnailWidth, kPictureThumbnailWidth),
                      wxDateTime());
    }
    finishRequest(item);
}

void CTrackListBoxVideoItemResolver::serveClip(const SJob& job) {
    CTrackListBoxVideoItem* item = job.item.get();
    bool aborted = false;
    try {
        m_sources.grabFrames(wxFileName(wxString(job.path)), job.times,
                             [&](int index, const wxImage& frame) {
                                 if (frame.IsOk())
                                     deliverResult(item, index, frame, wxDateTime());
                                 else
                                     wxLogWarning("Thumbnail: no frame of '%s' at %gs",
                                                  wxString(job.path), job.times[index]);
                                 aborted = m_abortSignal->wait(0);
                                 return !aborted;
                             });
    } catch (...) {
        // Any failure of the video (the editor's errors included): the slots
        // of the frames not delivered stay empty.
        wxLogWarning("Thumbnail: the video '%s' could not be decoded", wxString(job.path));
    }
    // An aborted clip was withdrawn or asked again; its request is not finished.
    if (!aborted)
        finishRequest(item);
}

bool CTrackListBoxVideoItemResolver::isInWorkLocked(const CTrackListBoxVideoItem* item) const {
    return !m_queue.empty() && m_queue.front().taken && m_queue.front().item.get() == item;
}

void CTrackListBoxVideoItemResolver::deliverResult(CTrackListBoxVideoItem* item, int index,
                                                   const wxImage& image, const wxDateTime& date) {
    std::lock_guard<std::mutex> lock(m_queueLock);
    if (!isInWorkLocked(item))
        return;  // withdrawn or asked again: the result is outdated
    SRequest& current = m_queue.front();
    ++current.deliveredCount;
    if (!m_resultHandler)
        return;
    if (!image.IsOk()) {
        if (current.picture)
            m_resultHandler->QueueEvent(
                new CTrackListBoxItemResolverCommandEvent(kPictureFailedCommand, current.item));
        return;
    }
    auto* event = new CTrackListBoxItemResolverCommandEvent(kResolverResultCommand, current.item);
    event->addThumbnail(index < static_cast<int>(current.times.size()) ? current.times[index] : 0,
                        image);
    event->setDate(date);
    m_resultHandler->QueueEvent(event);
}

void CTrackListBoxVideoItemResolver::postPictureFailed(CTrackListBoxVideoItem* item) {
    std::lock_guard<std::mutex> lock(m_queueLock);
    if (isInWorkLocked(item) && m_resultHandler)
        m_resultHandler->QueueEvent(
            new CTrackListBoxItemResolverCommandEvent(kPictureFailedCommand, m_queue.front().item));
}

void CTrackListBoxVideoItemResolver::finishRequest(CTrackListBoxVideoItem* item) {
    peru::P<CTrackListBoxVideoItem> finished;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        if (!isInWorkLocked(item) || !m_index.count(item))
            return;
        m_index.erase(item);
        finished = std::move(m_queue.front().item);
        m_queue.pop_front();
    }
    releaseOnGuiThread(finished);
}

void CTrackListBoxVideoItemResolver::setCurrentFileName(const wxString& name) {
    std::lock_guard<std::mutex> lock(m_nameLock);
    m_currentFileName = name.ToStdWstring();
}

void CTrackListBoxVideoItemResolver::grabVideoFrames(CKVRVideo& video,
                                                     const std::vector<double>& times,
                                                     const TFrameSink& sink) {
    video.open();
    for (size_t i = 0; i < times.size(); ++i) {
        wxImage frame = video.getFrameImage(times[i]);
        wxImage slot;
        if (frame.IsOk()) {
            // Rescaling makes pixels of its own, apart from the video's picture.
            rescaleKeepAspectHigh(frame, wxSize(kClipFrameSide, kClipFrameSide));
            slot.Create(kClipFrameSide, kClipFrameSide, true);
            slot.Paste(frame, (kClipFrameSide - frame.GetWidth()) / 2,
                       (kClipFrameSide - frame.GetHeight()) / 2);
        }
        frame = wxImage();
        if (!sink(static_cast<int>(i), slot))
            break;
    }
    video.close();
}

}  // namespace med
