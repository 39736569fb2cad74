// common/components/wx/files_folders_list_ctrl.h: the file list of the file
// and folder dialog: one folder's entries (Name, Date, Type, Size) filled in
// batches by a fetch thread, sorted four ways, filtered by the dialog, with
// icons and, in check-box mode, check marks; and its commands that change the
// file system (new folder, rename in place, files_folders_list_ctrl_commands.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/cursor.h>
#include <wx/listctrl.h>

#include "common/components/wx/files_folders_list_ctrl_events.h"
#include "common/components/wx/i_files_folders_filter.h"
#include "common/components/wx/i_files_folders_list_ctrl_listener.h"
#include "common/components/wx/files_folders_list_ctrl_thread_listener_bridge.h"
#include "common/components/wx/i_files_folders_list_ctrl_thread_listener.h"
#include "common/components/wx/i_files_folders_tree_ctrl_listener.h"
#include "common_components_wx_export.h"
#include "peru/i_array.h"
#include "peru/i_file_system.h"
#include "peru/i_icon_factory.h"
#include "peru/i_signal.h"
#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

class wxImageList;

namespace common::components::wx {

class CFilesFoldersListCtrlThread;

/// A report `wxListCtrl` made by the dialog, which registers its filters
/// and listeners (not owned, called in registration order) and hands it to
/// the folder tree. GUI thread only, except the fetch thread's reports
/// (`IFilesFoldersListCtrlThreadListener`), which touch only the pending
/// entries, the running thread and the end signal under `m_fetchLock`, and
/// post events. Fetch errors are shown, never raised; `stopFetch` raises
/// `peru::CError` when a fetch does not end in time. Message boxes go
/// through one replaceable function (`setMessageBox`).
class COMMON_COMPONENTS_WX_EXPORT CFilesFoldersListCtrl : public wxListCtrl,
                                                          public IFilesFoldersTreeCtrlListener,
                                                          public IFilesFoldersListCtrlThreadListener {
public:
    /// The data of one row; the row's item data is the plain pointer, the
    /// reference is held by the list's rows.
    class CItemData : public peru::CObject {
    public:
        peru::P<peru::IURI> uri;
        /// The entry's image without check mark; -1 for none.
        int32_t imageIndex = -1;
        /// 0 or 1; the row shows `imageIndex` + `checkState`.
        int32_t checkState = 0;
        bool isFolder = false;
        /// The entry's time in milliseconds since 1900 (the Date sort key).
        int64_t time = 0;
        /// Bytes; -1 for a folder.
        int64_t size = 0;
        peru::String typeName;
        peru::String name;
    };

    class CSimpleFileObject;
    /// A fetch error as the list receives it.
    using CErrorInThread = CFilesFoldersListCtrlErrorEvent;
    /// Shows a message box (message, caption, `wxMessageBox` style) and
    /// answers the button pressed (`wxOK`, `wxYES`, `wxNO`, `wxCANCEL`).
    using MessageBoxFunction =
        std::function<int(const wxString& message, const wxString& caption, long style)>;

    CFilesFoldersListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0,
                          const wxValidator& validator = wxDefaultValidator,
                          const wxString& name = wxListCtrlNameStr);
    ~CFilesFoldersListCtrl() override;

    /// Call once, before the first fill: a check box before every icon.
    void setCheckBoxMode(bool checkBoxMode);
    /// Sub-folders listed as rows; fills again when it changed.
    void setShowFolders(bool showFolders);
    bool isEditing() const { return m_creatingFolder || m_renaming; }
    void addListener(IFilesFoldersListCtrlListener* listener);
    void removeListener(IFilesFoldersListCtrlListener* listener);
    void addFilter(IFilesFoldersFilter* filter);
    void removeFilter(IFilesFoldersFilter* filter);
    /// Replaces the message boxes (the default is `wxMessageBox` over the
    /// list); an empty function restores the default.
    void setMessageBox(MessageBoxFunction messageBox);
    int showMessage(const wxString& message, const wxString& caption, long style);

    /// URIs (`IURI`) in row order: the checked rows in check-box mode, else
    /// the selected ones.
    virtual peru::P<peru::IArray> getSelectedURIs();
    /// Shows the entry's folder and selects the entry's row once the fill
    /// has delivered it; answers whether the entry exists.
    bool selectEntry(const peru::IURI* uri);
    void refresh();
    /// Shows the parent folder and tells the listeners; nothing at a top.
    void goUp();
    /// Empties the list and fills it again with the same folder.
    void reload();
    /// Offers a new folder in the shown folder, named in the label editor.
    void newFolder() { startNewFolder(wxString()); }
    /// Appends a row for a new folder named `name` (empty: the next free
    /// "New folder" name) and opens its label editor, after a write test;
    /// the no-access message when nothing can be created here.
    void startNewFolder(const wxString& name);
    /// Opens the label editor on the first selected row.
    void startRename();
    /// Creates the folder (never over an existing entry) and tells the
    /// listeners; false after showing why it could not.
    bool createFolder(const peru::IURI* uri);
    /// Renames a file or folder (never over an existing entry) and tells the
    /// listeners; false after showing why it could not.
    bool renameEntry(const peru::IURI* oldURI, const peru::IURI* newURI);
    /// The first free name among `base`, "`base` (1)", "`base` (2)" ...
    /// for a folder in `folder`; `peru::CError` "could not create
    /// foldername for uri" after 10,000 taken names.
    static wxString freeFolderName(const peru::IURI* folder, const wxString& base);
    /// A name that stays inside its folder: not empty, no "/" or NUL, not
    /// "." or "..".
    static bool isSafeEntryName(const wxString& name);
    peru::P<peru::IFileSystem> getFileSystem() const { return m_fileSystem; }
    const peru::P<peru::IURI>& getFolder() const { return m_folder; }
    /// Cancels a running fetch and waits for its end, without limit below
    /// 1 ms; `peru::CError` "waiting for thread to be finished failed" when
    /// it did not end in time.
    void stopFetch(int64_t timeoutMs);
    /// Whether a fetch runs (has not made its last report).
    bool isFetching() const;
    /// How long the destructor waits for a running fetch (10 s by default).
    void setStopTimeoutForTesting(int64_t timeoutMs) { m_stopTimeoutMs = timeoutMs; }
    /// The row data of a row; null for none.
    CItemData* getRowData(long row) const;

    // The folder tree's reports.
    void fileSystemChanged(peru::IFileSystem* fileSystem, peru::IIconFactory* iconFactory) override;
    void folderSelected(peru::IURI* uri) override;
    void selectionStatesChanged(peru::IArray* states) override;
    void navigatorPathChanged(peru::IArray*) override {}
    bool allowContextMenu(int32_t, int32_t, peru::IURI*) override { return true; }

    // The fetch thread's reports (fetch thread).
    void itemFetched(const peru::P<CFilesFoldersListCtrlThreadItem>& item) override;
    void fetchCancelled(int64_t generation) override;
    void fetchFinished(int64_t generation) override;
    void fetchFailed(const peru::CException& error, int64_t generation,
                     bool deliverGathered) override;

    /// Entries per posted batch.
    static constexpr size_t kBatchSize = 76;

protected:
    /// A batch of the fetch arrived (GUI thread); batches of an earlier
    /// fill are dropped.
    virtual void onItemsAdded(CFilesFoldersListCtrlAddEvent& event);
    virtual void onFetchError(CErrorInThread& event);

    /// Sorts the rows by `m_sortColumn` in `m_sortAscending` order.
    void sortRows();
    /// Adds one fetched entry as a row unless a filter refuses it.
    void addRow(const peru::P<CFilesFoldersListCtrlThreadItem>& entry);
    /// The image index for an icon URI (null: none) of the entry `uri`;
    /// `defaultIndex` when no bitmap could be made.
    int iconImageIndex(const peru::IURI* iconURI, int defaultIndex, const peru::IURI* uri);
    void toggleCheck(long row);
    void applyCheckStates();
    /// Opens a folder row, toggles or opens a file row.
    void activate(long row);
    void tellFolderEntered(peru::IURI* uri);
    void tellEntrySelected(int32_t state, peru::IURI* uri);

    void fill(const peru::IURI* folder);
    /// Ends fetch `generation` (fetch thread): queues the pending entries as
    /// the last batch if asked, then `error` if any, and forgets the thread;
    /// false for a fetch that is not the current one.
    bool endFetch(int64_t generation, bool deliverGathered, const peru::CException* error);
    void signalFetchDone();
    void clearRows();
    void endBusyCursor();
    /// The lower-case URI text that keys the check states.
    static std::string checkKeyOf(const peru::IURI* uri);

    void onLeftDown(wxMouseEvent& event);
    void onLeftDoubleClick(wxMouseEvent& event);
    void onKeyDown(wxKeyEvent& event);
    void onItemSelected(wxListEvent& event);
    void onColumnClick(wxListEvent& event);
    void onRefreshRequested(wxCommandEvent& event);
    // The commands that change the file system.
    void bindCommands();
    void onRightDown(wxMouseEvent& event);
    void onBeginLabelEdit(wxListEvent& event);
    void onEndLabelEdit(wxListEvent& event);
    void onEditorKeyDown(wxKeyEvent& event);
    void onNewFolderAgain(wxCommandEvent& event);
    void onRenameAgain(wxCommandEvent& event);
    /// Ends an open label editor for a click elsewhere; true when one was open.
    bool endEditForClick();
    void finishNewFolder(const wxString& text, bool cancelled);
    void finishRename(const wxString& text, bool cancelled);
    void clearEditState();
    void postRefresh();
    int newFolderImage();
    void showError(const char16_t* key, const char16_t* caption, const char16_t* message);
    /// The folder shown, in its "file" form; null for another scheme.
    peru::P<peru::IURI> localFolder() const;

    peru::P<peru::IURI> m_folder;
    wxImageList* m_images = nullptr;  // owned by the control
    std::unordered_map<std::string, int> m_iconCache;
    std::unordered_map<std::string, int> m_checkStates;
    peru::P<peru::IFileSystem> m_fileSystem;
    peru::P<peru::IIconFactory> m_iconFactory;
    int m_defaultImage = -1;
    int m_fallbackImage = -1;
    std::vector<peru::P<CItemData>> m_rows;
    bool m_checkBoxMode = false;
    bool m_showFolders = false;
    bool m_labelEditAllowed = true;
    wxString m_newFolderName;
    wxString m_proposedName;
    bool m_programEdit = false;
    bool m_creatingFolder = false;
    bool m_renaming = false;
    wxTextCtrl* m_editControl = nullptr;
    long m_editRow = -1;
    bool m_enterPressed = false;
    int m_sortColumn = 0;
    bool m_sortAscending = true;
    bool m_filling = false;
    wxCursor m_busyCursor;
    bool m_showsBusyCursor = false;
    std::vector<IFilesFoldersListCtrlListener*> m_listeners;
    std::vector<IFilesFoldersFilter*> m_filters;
    MessageBoxFunction m_messageBox;
    /// The entry `selectEntry` waits for (lower-case URI text), and the
    /// fill that is to deliver it.
    std::string m_wantedEntry;
    int64_t m_wantedGeneration = -1;

    // The fetch: set by the GUI thread at a fill, ended by the thread's
    // last report. `m_fetchDone` is set after the lock is left.
    peru::P<peru::ISignal> m_fetchDone;
    // What the fetch threads report to; cut off as the list goes, so that a
    // thread that outlives the wait never reaches a destroyed list.
    peru::P<CFilesFoldersListCtrlThreadListenerBridge> m_threadListener;
    int64_t m_stopTimeoutMs = 10000;
    mutable std::mutex m_fetchLock;          // guards the three below
    CFilesFoldersListCtrlItems m_pending;    // guarded by m_fetchLock
    CFilesFoldersListCtrlThread* m_fetchThread = nullptr;  // guarded by m_fetchLock
    int64_t m_generation = 0;                // guarded by m_fetchLock
};

}  // namespace common::components::wx
