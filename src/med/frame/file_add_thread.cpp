// med/frame/file_add_thread.cpp: probing the files on the worker and creating their items
// on the GUI thread.
#include "med/frame/file_add_thread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <system_error>
#include <vector>

#include <wx/app.h>
#include <wx/filename.h>

#include "med/main_window/main_window_texts.h"
#include "med/media/moviedisc_status_frame.h"
#include "med/shell/picture_loading.h"

namespace med {

namespace {

/// The worker's wake-up of the GUI thread: items wait to be created.
wxDEFINE_EVENT(EVT_FILES_HANDED_OVER, wxThreadEvent);

/// Each file lands this far behind the previous one, so that the slides keep the chosen
/// order until the durations are applied again.
constexpr double kFileOffset = 0.002;

/// The status frame shows the file under way at most this often: a GUI thread that
/// re-lays the frame out for each of a thousand small pictures falls behind the probes.
constexpr std::chrono::milliseconds kStatusInterval(40);

wxString fullNameOf(const wxString& path) { return wxFileName(path).GetFullName(); }

/// At most this many threads read picture headers for one batch.
constexpr int kMaxProbeThreads = 4;

/// Whether the file can be added: pictures the loaders would refuse, and pictures cut
/// short, are named now rather than as red or grey slides once the thumbnails are made.
bool isUsableFile(const wxString& path, const wxArrayString& pictureExtensions) {
    try {
        if (!hasAnySuffix(pictureExtensions, path))
            return true;
        const wxFileName file(path);
        return probePicture(file) && isPictureWhole(file);
    } catch (...) {
        // Whatever the probe raised, the file is listed and the others go on.
        return false;
    }
}

/// The header reads of one batch, run ahead of the worker's loop on a few threads of their
/// own: they are the loop's cost, and each file is independent. The loop still takes the
/// answers in the batch's order. Made and used by the worker only; the destructor stops
/// and joins the probe threads (a probe under way finishes first).
class CProbesAhead {
public:
    CProbesAhead(const wxArrayString& files, const wxArrayString& pictureExtensions)
        : m_files(files), m_pictureExtensions(pictureExtensions),
          m_results(files.size(), kPending) {
        const int wanted =
            std::min<int>(int(files.size()), std::clamp(int(std::thread::hardware_concurrency()), 1,
                                                        kMaxProbeThreads));
        try {
            for (int i = 0; i < wanted; ++i)
                m_threads.emplace_back([this] { run(); });
        } catch (const std::system_error&) {
            // Fewer threads, or none: `isUsable` then reads the header itself.
        }
    }
    ~CProbesAhead() {
        m_stopped = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }
    CProbesAhead(const CProbesAhead&) = delete;
    CProbesAhead& operator=(const CProbesAhead&) = delete;

    /// The answer for file `index`, waiting for its probe.
    bool isUsable(int index) {
        if (m_threads.empty())
            return isUsableFile(m_files[size_t(index)], m_pictureExtensions);
        std::unique_lock<std::mutex> lock(m_lock);
        m_answered.wait(lock, [&] { return m_results[size_t(index)] != kPending; });
        return m_results[size_t(index)] == kUsable;
    }

private:
    enum EResult : signed char { kPending, kUsable, kUnusable };

    void run() {
        for (int index = m_next++; index < int(m_files.size()) && !m_stopped; index = m_next++) {
            const bool usable = isUsableFile(m_files[size_t(index)], m_pictureExtensions);
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_results[size_t(index)] = usable ? kUsable : kUnusable;
            }
            m_answered.notify_all();
        }
    }

    const wxArrayString& m_files;
    const wxArrayString& m_pictureExtensions;
    std::mutex m_lock;  // guards m_results
    std::condition_variable m_answered;
    std::vector<EResult> m_results;
    std::atomic<int> m_next{0};
    std::atomic<bool> m_stopped{false};
    std::vector<std::thread> m_threads;
};

}  // namespace

CSlideshowMovieEditorFrame::CFileAddThread::CFileAddThread(CSlideshowMovieEditorFrame* frame,
                                                           CMoviediscStatusFrame* statusFrame,
                                                           const wxArrayString& files,
                                                           const wxArrayString& pictureExtensions,
                                                           const wxArrayString& videoExtensions,
                                                           double pictureDuration, double position)
    : m_frame(frame), m_statusFrame(statusFrame), m_files(files),
      m_pictureExtensions(pictureExtensions), m_videoExtensions(videoExtensions),
      m_pictureDuration(pictureDuration), m_position(position),
      m_finished(createStateResultSignal()) {
    Bind(EVT_FILES_HANDED_OVER, &CFileAddThread::onWake, this);
}

CSlideshowMovieEditorFrame::CFileAddThread::~CFileAddThread() {
    if (m_thread.joinable())
        m_thread.join();
}

void CSlideshowMovieEditorFrame::CFileAddThread::start() {
    m_thread = std::thread([this] { entry(); });
}

void CSlideshowMovieEditorFrame::CFileAddThread::entry() {
    const int count = int(m_files.size());
    double offset = 0;
    auto lastStatus = std::chrono::steady_clock::now() - kStatusInterval;
    {
        // Stopped and joined before the batch is reported finished.
        CProbesAhead probes(m_files, m_pictureExtensions);
        for (int i = 0; i < count; ++i) {
            const wxString& path = m_files[size_t(i)];
            if (const auto now = std::chrono::steady_clock::now();
                now - lastStatus >= kStatusInterval) {
                lastStatus = now;
                m_statusFrame->setProgress(i, count);
                m_statusFrame->setStatusText(fullNameOf(path));
            }
            if (m_statusFrame->isAborted())
                break;
            if (probes.isUsable(i)) {
                bool wake = false;
                {
                    std::lock_guard<std::mutex> lock(m_handOverLock);
                    wake = m_handOver.empty();
                    m_handOver.push_back(SHandOver{i, path.Clone(), m_position + offset});
                }
                // One wake-up for every run of hand-overs the GUI thread has not taken yet.
                if (wake)
                    QueueEvent(new wxThreadEvent(EVT_FILES_HANDED_OVER));
            } else {
                m_probeFailures[i] = fullNameOf(path);
            }
            if (m_statusFrame->isAborted())
                break;
            offset += kFileOffset;
        }
    }
    // The last touch of shared data: the GUI thread reads the failures from here on.
    m_finished->setFinished();
}

void CSlideshowMovieEditorFrame::CFileAddThread::onWake(wxThreadEvent&) { createHandedOverItems(); }

void CSlideshowMovieEditorFrame::CFileAddThread::createHandedOverItems() {
    std::deque<SHandOver> batch;
    {
        std::lock_guard<std::mutex> lock(m_handOverLock);
        batch.swap(m_handOver);
    }
    for (const SHandOver& file : batch) {
        // Abort stops before the next file; what was added stays.
        if (m_statusFrame->isAborted())
            return;
        bool added = false;
        try {
            added = m_frame->addOneFile(file.path, m_pictureExtensions, m_videoExtensions,
                                        m_pictureDuration, file.position,
                                        m_statusFrame->getDecoderProgress());
        } catch (...) {
            // The file is listed as not added; the rest of the batch goes on.
            added = false;
        }
        if (!added)
            m_addFailures[file.index] = fullNameOf(file.path);
    }
}

wxArrayString CSlideshowMovieEditorFrame::CFileAddThread::getFailures() const {
    std::map<int, wxString> all = m_probeFailures;
    all.insert(m_addFailures.begin(), m_addFailures.end());
    wxArrayString names;
    for (const auto& [index, name] : all)
        names.Add(name);
    return names;
}

}  // namespace med
