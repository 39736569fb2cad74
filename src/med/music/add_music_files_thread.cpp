// med/music/add_music_files_thread.cpp: analysing added music files on a worker thread.
#include "med/music/add_music_files_thread.h"

#include <wx/event.h>
#include <wx/filename.h>

#include "med/core/uri_functions.h"
#include "med/media/moviedisc_status_frame.h"
#include "peru/cast.h"
#include "peru/wxutil/wx_string.h"

namespace med {

CAddMusicFilesThread::CAddMusicFilesThread(CMoviediscStatusFrame* statusFrame,
                                           peru::P<peru::IArray> uris,
                                           peru::P<peru::IURI> musicFolder,
                                           CMovieDiscHandler* handler)
    : m_statusFrame(statusFrame), m_uris(std::move(uris)), m_musicFolder(std::move(musicFolder)),
      m_handler(handler) {}

CAddMusicFilesThread::~CAddMusicFilesThread() {
    if (m_thread.joinable())
        m_thread.join();
}

void CAddMusicFilesThread::start() {
    m_thread = std::thread([this] { run(); });
}

bool CAddMusicFilesThread::waitFor(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_doneChanged.wait_for(lock, timeout, [this] { return m_done; });
}

void CAddMusicFilesThread::run() {
    const int count = m_uris->getCount();
    for (int i = 0; i < count && !m_stopped; ++i) {
        if (m_statusFrame && m_statusFrame->isAborted())
            break;
        if (m_statusFrame)
            wxQueueEvent(m_statusFrame,
                         new CMoviediscStatusFrame::CUpdateMoviediscStatusEvent("", i + 1, count));
        addOne(i, count);
    }
    // The last use of shared data: the dialog reads the results from here on.
    std::lock_guard<std::mutex> lock(m_lock);
    m_done = true;
    m_doneChanged.notify_all();
}

void CAddMusicFilesThread::addOne(int index, int) {
    wxString name;
    try {
        auto* uri = peru::query<peru::IURI>(m_uris->get(index));
        if (!uri) {
            m_failed.Add("?");
            return;
        }
        name = wxutil::toWxString(uri->toEscapedString());
        peru::P<peru::IURI> local = copyFileToLocal(m_musicFolder.get(), uri, m_statusFrame);
        if (!local) {
            // Without the copy nothing more can be read; what was found is kept.
            m_stopped = true;
            return;
        }
        const wxString path = uriToPath(wxutil::toWxString(local->toEscapedString()));
        name = path;
        // Through the handler, not the application object, which belongs to the GUI thread.
        peru::P<CMusicItem> item =
            peru::newObject<CMusicItem>(wxFileName(path), m_statusFrame, -1.0, m_handler);
        m_poorDecoderUsed = m_poorDecoderUsed || item->isPoorDecoderUsed();
        if (item->isValid())
            m_valid.push_back(item);
        else
            m_failed.Add(path);
    } catch (...) {
        // Whatever one file raised, it is named as failed and the others are still read.
        m_failed.Add(name);
    }
}

}  // namespace med
