// med/recording_manager.h: `CRecordingManager`, the project's voice
// recordings (music items) and their files in the editor's temporary
// "Recording" folder. The list view is `CRecordingList`, the recording itself
// `CRecordDialog`.
#pragma once

#include <functional>
#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "med/music_item.h"
#include "med_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace med {

/// The application object holds one (`CMovieEditorApp::getRecordingManager`,
/// made through `registerRecordingManager`); tests make their own over a
/// folder. Removed recordings are kept as discarded until `clear`, and every
/// removal tries again to delete their files. The items come from project
/// files too, so only files that lie directly in the recording folder are
/// ever deleted; any other path is left in place and logged. No lock: its
/// callers use it from one thread at a time. Raises `CError` only from
/// `createFolder`.
class MED_EXPORT CRecordingManager : public peru::CObject {
public:
    using TLog = std::function<void(const wxString&)>;

    /// `folder`: the recording folder (not created here). `log` hears the
    /// paths left in place and the failed copies (null: the debugger output).
    explicit CRecordingManager(const wxFileName& folder, TLog log = nullptr);
    ~CRecordingManager() override;

    wxFileName getFolder() const { return m_folder; }
    /// Makes the recording folder (private) when missing; raises `CError`
    /// (kCouldNotCreateDirectory) naming it when it cannot be made or is not
    /// a folder.
    void createFolder() const;
    /// True when `file` lies directly in the recording folder (links and
    /// ".." resolved); relative paths never do.
    bool isInFolder(const wxFileName& file) const;

    /// Appends unless a recording of an equal file is present.
    void add(const peru::P<CMusicItem>& item);
    /// Discards every recording of the item's file, then deletes the files of
    /// all discarded recordings that still exist, unless a current recording
    /// uses that file.
    void remove(const peru::P<CMusicItem>& item);
    /// Removal of the recording at `index`; nothing for an index outside.
    void removeAt(int index);
    /// The first recording whose file name with extension is `fullName`
    /// (case-sensitive), or -1; writes the count to the debugger output.
    int find(const wxString& fullName) const;
    /// Writes "RecordingManager-count: %d\n" to the debugger output and
    /// answers the count.
    int dumpCount() const;
    int getCount() const { return int(m_recordings.size()); }
    /// Null for an index outside.
    peru::P<CMusicItem> getItem(int index) const;

    /// Copies each recording's file into `folder` under its base name, unless
    /// a file of that name is there already; a name that would leave the
    /// folder is refused, a failed copy logged, and the next one follows.
    void copyRecordingsTo(const wxString& folder) const;
    /// Deletes the recording folder with its contents when it exists.
    void deleteRecordingFolder();
    /// Deletes the folder, then forgets the recordings and the discarded ones.
    void clear();

private:
    void deleteDiscardedFiles();
    bool isCurrentFile(const wxFileName& file) const;
    void log(const wxString& text) const;

    wxFileName m_folder;
    TLog m_log;
    std::vector<peru::P<CMusicItem>> m_recordings;  // in order of addition
    std::vector<peru::P<CMusicItem>> m_discarded;
};

/// Gives the application object its recording manager over the "Recording"
/// folder of its temporary folder, logging into the editor log.
MED_EXPORT void registerRecordingManager();

}  // namespace med
