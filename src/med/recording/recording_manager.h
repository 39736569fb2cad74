// med/recording/recording_manager.h: `CRecordingManager`, the project's voice
// recordings (music items) and their files below the editor's temporary
// "Recording" folder: one folder per running editor, one inside it per
// opened project, so that neither another editor nor the project opened
// before can change a project's recordings. The list view is
// `CRecordingList`, the recording itself `CRecordDialog`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "med/music/music_item.h"
#include "peru/object.h"
#include "peru/p.h"
#include "med_export.h"

namespace peru::win32::os {
class CFileLock;
}

namespace med {

/// The application object holds one (`CMovieEditorApp::getRecordingManager`,
/// made through `registerRecordingManager`); tests make their own over a
/// folder. The editor's own folder below the shared one is held by a lock
/// file beside it while the editor runs; a folder whose lock is free belongs
/// to an editor that ended without removing it and goes when another editor
/// makes its own (never earlier, so not before an autosave was offered).
/// Removed recordings are kept as discarded until `clear`, and every removal
/// tries again to delete their files. The items come from project files too,
/// so only files that lie directly in the open project's folder are ever
/// deleted, and only folders inside the editor's own folder; any other path
/// is left in place and logged. No lock: its callers use it from one thread
/// at a time. Raises `CError` only where a folder is made.
class MED_EXPORT CRecordingManager : public peru::CObject {
public:
    using TLog = std::function<void(const wxString&)>;

    /// `folder`: the "Recording" folder every editor of the user shares (not
    /// created here). `log` hears the paths left in place and the failed
    /// copies (null: the debugger output).
    explicit CRecordingManager(const wxFileName& folder, TLog log = nullptr);
    ~CRecordingManager() override;

    /// The open project's folder; empty before `createFolder` or
    /// `openProject`.
    wxFileName getFolder() const { return m_folder; }
    /// Makes the open project's folder (private) when missing, with this
    /// editor's folder around it; raises `CError` (kCouldNotCreateDirectory)
    /// naming the folder that cannot be made or is not a private folder.
    void createFolder();
    /// A new empty folder for the recordings of a project being opened,
    /// apart from the open project's; `openProject` puts it in place,
    /// `removeProjectFolder` drops it. Raises as `createFolder`.
    wxFileName makeProjectFolder();
    /// The opened project's recordings live in `folder` from now on: the
    /// previous project's recordings are forgotten and its folder deleted.
    void openProject(const wxFileName& folder);
    /// Deletes a folder of `makeProjectFolder` with its files; any other
    /// folder stays.
    void removeProjectFolder(const wxFileName& folder);
    /// True when `file` lies directly in the open project's folder (links
    /// and ".." resolved); relative paths never do.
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
    /// Deletes this editor's folder with every project's recordings and lets
    /// its lock go; the shared folder and other editors' folders stay.
    void deleteRecordingFolder();
    /// Deletes the open project's folder, then forgets the recordings and the
    /// discarded ones; the next project gets a new folder.
    void clear();

private:
    void deleteDiscardedFiles();
    bool isCurrentFile(const wxFileName& file) const;
    void log(const wxString& text) const;
    /// Makes the shared folder (with its parents) when missing.
    void createSharedFolder();
    /// Makes the shared folder and this editor's folder when missing.
    void createEditorFolder();
    void removeAbandonedEditorFolders();
    /// Whether `folder` lies inside this editor's folder.
    bool isOwnProjectFolder(const wxFileName& folder) const;
    void deleteFolderTree(const wxFileName& folder);

    wxFileName m_root;
    /// "<root>/<8 hex digits>/", held by "<root>/<8 hex digits>.lock".
    wxFileName m_editorFolder;
    std::unique_ptr<peru::win32::os::CFileLock> m_editorLock;
    int m_projectCount = 0;
    wxFileName m_folder;
    TLog m_log;
    std::vector<peru::P<CMusicItem>> m_recordings;  // in order of addition
    std::vector<peru::P<CMusicItem>> m_discarded;
};

/// Gives the application object its recording manager over the "Recording"
/// folder of its temporary folder, logging into the editor log.
MED_EXPORT void registerRecordingManager();

}  // namespace med
