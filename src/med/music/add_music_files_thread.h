// med/music/add_music_files_thread.h: the worker that analyses the files the music dialog adds,
// while the dialog waits and the status frame shows the progress.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <wx/arrstr.h>

#include "med/music/music_item.h"
#include "peru/i_array.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "med_export.h"

namespace med {

class CMovieDiscHandler;
class CMoviediscStatusFrame;

/// One batch: for each URI (a "file" URI, or one of another file system, copied first into
/// the music folder) a music item through the engine binding, valid ones kept, the others'
/// paths listed as failed. It stops early when the status frame is aborted or a
/// local copy cannot be made. Made, started, waited for and destroyed by the dialog on the
/// GUI thread (the destructor joins); the worker touches only its own results, the status
/// frame's abort flag and its posted progress. Raises nothing: a file whose handling throws
/// is listed as failed.
class MED_EXPORT CAddMusicFilesThread {
public:
    /// handler: the engine binding, kept alive by the caller until the worker has ended.
    CAddMusicFilesThread(CMoviediscStatusFrame* statusFrame, peru::P<peru::IArray> uris,
                         peru::P<peru::IURI> musicFolder, CMovieDiscHandler* handler);
    ~CAddMusicFilesThread();
    CAddMusicFilesThread(const CAddMusicFilesThread&) = delete;
    CAddMusicFilesThread& operator=(const CAddMusicFilesThread&) = delete;

    void start();
    /// True once the worker has finished, waiting at most `timeout` for it.
    bool waitFor(std::chrono::milliseconds timeout);

    /// Read only after `waitFor` answered true.
    const std::vector<peru::P<CMusicItem>>& getValidItems() const { return m_valid; }
    const wxArrayString& getFailedFiles() const { return m_failed; }
    /// A file needed the system's media-object decoder (the GUI thread tells the
    /// application).
    bool isPoorDecoderUsed() const { return m_poorDecoderUsed; }

private:
    void run();
    void addOne(int index, int count);

    CMoviediscStatusFrame* m_statusFrame;
    peru::P<peru::IArray> m_uris;
    peru::P<peru::IURI> m_musicFolder;
    CMovieDiscHandler* m_handler;
    std::vector<peru::P<CMusicItem>> m_valid;  // the worker's until m_done
    wxArrayString m_failed;                    // the worker's until m_done
    bool m_stopped = false;                    // the worker's: a local copy failed
    bool m_poorDecoderUsed = false;            // the worker's until m_done
    std::mutex m_lock;                         // guards m_done
    std::condition_variable m_doneChanged;
    bool m_done = false;
    std::thread m_thread;
};

}  // namespace med
