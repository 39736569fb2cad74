/*
 * Shows the entries of a folder as rows, read by a background thread while the window goes on
 * working. Each fill stops the running fetch, clears the rows, raises a generation number and
 * starts a new thread. The thread hands its entries over in batches as queued events, and the GUI
 * thread drops those whose generation is no longer current. The generation, the gathered entries
 * and the thread pointer are guarded by one lock, and a signal tells the stopping side that the
 * thread has made its last report. Mouse and key handlers turn into calls to the listeners.
 */
#include "common/components/wx/files_folders_list_ctrl.h"

#include <algorithm>
#include <utility>

#include <wx/imaglist.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "common/components/wx/files_folders_list_ctrl_thread.h"
#include "common/components/wx/files_folders_tree_ctrl_helpers.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/mutex_factory.h"
#include "peru/system.h"
#include "peru/uri.h"
#include "peru/win32/debug_output.h"
#include "peru/win32/utf8_text.h"
#include "peru/wxutil/wx_string.h"

namespace common::components::wx {

using peru::IURI;
using peru::P;
using peru::String;

namespace {

// Serves as the icon width too; in check box mode the images are twice as wide, 32 by 16.
constexpr int kListIconHeight = 16;

// Registered on first use, as the list is made.
wxEventTypeTag<wxCommandEvent> listRefreshEventType() {
    // The static keeps one number for the whole run, so the event queued by postRefresh matches
    // the binding made in the constructor.
    static const wxEventType type = wxNewEventType();
    return wxEventTypeTag<wxCommandEvent>(type);
}

}  // namespace

// The thread is given the bridge instead of the list itself, so that the destructor can cut the
// connection while a thread is still running.
CFilesFoldersListCtrl::CFilesFoldersListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style,
                                             const wxValidator& validator, const wxString& name)
    : wxListCtrl(parent, id, pos, size, style | wxLC_REPORT | wxLC_ALIGN_TOP | wxLC_EDIT_LABELS,
                 validator, name),
      m_busyCursor(wxCURSOR_ARROWWAIT), m_fetchDone(peru::createSignal()),
      m_threadListener(peru::newObject<CFilesFoldersListCtrlThreadListenerBridge>(this)) {
    m_images = new wxImageList(kListIconHeight, kListIconHeight, true, 1);
    // The control takes ownership of the image list and deletes it; m_images is only a pointer for
    // later use.
    AssignImageList(m_images, wxIMAGE_LIST_SMALL);
    m_newFolderName = wxutil::localizeWx(u"common.components.wx.CFilesFoldersListCtrl.newfolder",
                                         u"New folder");
    InsertColumn(0, wxutil::localizeWx(u"common.dialog.wx.CFilesFoldersListCtrl.Name", u"Name"),
                 wxLIST_FORMAT_LEFT, 200);
    InsertColumn(1, wxutil::localizeWx(u"common.dialog.wx.CFilesFoldersListCtrl.Date", u"Date"),
                 wxLIST_FORMAT_LEFT, 125);
    InsertColumn(2, wxutil::localizeWx(u"common.dialog.wx.CFilesFoldersListCtrl.Type", u"Type"),
                 wxLIST_FORMAT_LEFT, 200);
    InsertColumn(3, wxutil::localizeWx(u"common.dialog.wx.CFilesFoldersListCtrl.Size", u"Size"),
                 wxLIST_FORMAT_RIGHT, 100);
    // The list area forwards its mouse and key events to the control first.
    Bind(wxEVT_LEFT_DOWN, &CFilesFoldersListCtrl::onLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CFilesFoldersListCtrl::onLeftDoubleClick, this);
    Bind(wxEVT_KEY_DOWN, &CFilesFoldersListCtrl::onKeyDown, this);
    Bind(listRefreshEventType(), &CFilesFoldersListCtrl::onRefreshRequested, this);
    Bind(CFilesFoldersListCtrlAddEvent::eventType(), &CFilesFoldersListCtrl::onItemsAdded, this);
    Bind(CErrorInThread::eventType(), &CFilesFoldersListCtrl::onFetchError, this);
    Bind(wxEVT_LIST_ITEM_SELECTED, &CFilesFoldersListCtrl::onItemSelected, this, GetId());
    Bind(wxEVT_LIST_COL_CLICK, &CFilesFoldersListCtrl::onColumnClick, this, GetId());
    bindCommands();
}

CFilesFoldersListCtrl::~CFilesFoldersListCtrl() {
    try {
        // stopFetch throws when the thread has not ended its fetch in time. The exception is
        // caught here because one leaving a destructor would end the program.
        stopFetch(m_stopTimeoutMs);
    } catch (const peru::CException& error) {
        // A thread hung in a folder read (a stalled mount) may come back
        // any time later: it keeps only the bridge, cut off below.
        peru::win32::outputDebugText(error.getText());
    }
    m_threadListener->detach();
    // wxWidgets counts busy cursors for the whole application, so one begun by this list must not
    // outlast it.
    endBusyCursor();
    // The rows' data go with the rows.
    DeleteAllItems();
}

// ---- Owner operations ----

void CFilesFoldersListCtrl::setCheckBoxMode(bool checkBoxMode) {
    m_checkBoxMode = checkBoxMode;
    m_images = new wxImageList(checkBoxMode ? 2 * kListIconHeight : kListIconHeight,
                               kListIconHeight, true, 1);
    // Assigning a new list deletes the previous one, so the old m_images must not be used after
    // this.
    AssignImageList(m_images, wxIMAGE_LIST_SMALL);
    m_iconCache.clear();
}

void CFilesFoldersListCtrl::setShowFolders(bool showFolders) {
    const bool changed = showFolders != m_showFolders;
    m_showFolders = showFolders;
    // The thread receives the flag when it is made, so a changed value needs a new fetch to take
    // effect.
    if (changed && m_folder)
        fill(m_folder.get());
}

void CFilesFoldersListCtrl::addListener(IFilesFoldersListCtrlListener* listener) {
    // Stored as a plain pointer, so the listener must be removed before it is deleted. One added
    // twice is told twice, and each removal takes off a single entry.
    m_listeners.push_back(listener);
}

void CFilesFoldersListCtrl::removeListener(IFilesFoldersListCtrlListener* listener) {
    auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found != m_listeners.end())
        m_listeners.erase(found);
}

void CFilesFoldersListCtrl::addFilter(IFilesFoldersFilter* filter) { m_filters.push_back(filter); }

void CFilesFoldersListCtrl::removeFilter(IFilesFoldersFilter* filter) {
    auto found = std::find(m_filters.begin(), m_filters.end(), filter);
    if (found != m_filters.end())
        m_filters.erase(found);
}

void CFilesFoldersListCtrl::setMessageBox(MessageBoxFunction messageBox) {
    m_messageBox = std::move(messageBox);
}

int CFilesFoldersListCtrl::showMessage(const wxString& message, const wxString& caption,
                                       long style) {
    // A function that has been set replaces the modal box, and its return value is passed on as
    // the user's answer.
    if (m_messageBox)
        return m_messageBox(message, caption, style);
    return wxMessageBox(message, caption, style, this);
}

// In check box mode only the check mark decides, and a highlighted row without one is left out.
// With nothing chosen the array is empty rather than null.
P<peru::IArray> CFilesFoldersListCtrl::getSelectedURIs() {
    P<peru::IArray> uris;
    peru::newArray(uris);
    const long count = GetItemCount();
    for (long row = 0; row < count; ++row) {
        CItemData* data = getRowData(row);
        if (!data || !data->uri)
            continue;
        const bool chosen = m_checkBoxMode ? data->checkState == 1
                                           : GetItemState(row, wxLIST_STATE_SELECTED) != 0;
        if (chosen)
            uris->add(data->uri.get());
    }
    return uris;
}

// True means that the entry exists and its folder was requested, not that the row is selected yet.
bool CFilesFoldersListCtrl::selectEntry(const IURI* uri) {
    if (!uri || !m_fileSystem)
        return false;
    bool exists = false;
    try {
        exists = m_fileSystem->getFileObject(uri) != nullptr;
    } catch (const peru::CException&) {
        // No such entry: the answer says so.
    }
    P<IURI> folder = uri->getContainingFolder();
    if (!exists || !folder)
        return false;
    folderSelected(folder.get());
    // Selected when the last batch of this fill has been added.
    std::lock_guard<std::mutex> lock(m_fetchLock);
    // The row arrives later, so the wish is noted by key and generation. It must follow
    // folderSelected, which raises the generation. Batches are handled on this same thread, so
    // even a very quick fetch cannot have its last batch processed before the wish is stored.
    m_wantedEntry = checkKeyOf(uri);
    m_wantedGeneration = m_generation;
    return true;
}

void CFilesFoldersListCtrl::refresh() {
    if (m_folder)
        fill(m_folder.get());
}

void CFilesFoldersListCtrl::goUp() {
    if (!m_folder || m_folder->isRoot())
        return;
    P<IURI> parent = m_folder->getParent();
    if (!parent || parent->isEmpty())
        return;
    folderSelected(parent.get());
    tellFolderEntered(parent.get());
}

void CFilesFoldersListCtrl::reload() {
    // Selecting the empty URI resets m_folder, so a reference is kept here to return to. Unlike
    // refresh, this passes through the state without a folder.
    P<IURI> remembered = m_folder;
    P<IURI> none = peru::makeURI(String(u""));
    folderSelected(none.get());
    if (remembered)
        folderSelected(remembered.get());
}

CFilesFoldersListCtrl::CItemData* CFilesFoldersListCtrl::getRowData(long row) const {
    // A row whose data was never set yields null, which is why callers test the result before
    // using it.
    return reinterpret_cast<CItemData*>(GetItemData(row));
}

// ---- The folder tree's reports ----

void CFilesFoldersListCtrl::fileSystemChanged(peru::IFileSystem* fileSystem,
                                              peru::IIconFactory* iconFactory) {
    // A new file system fills nothing by itself; rows appear once a folder is selected. Taking the
    // file system away stops the fetch and empties the list.
    m_fileSystem = fileSystem;
    m_iconFactory = iconFactory;
    if (!fileSystem) {
        stopFetch(0);
        clearRows();
    }
}

void CFilesFoldersListCtrl::folderSelected(IURI* uri) {
    // The list keeps a clone of its own, and a null or empty URI both mean that no folder is
    // shown.
    m_folder = uri && !uri->isEmpty() ? uri->clone() : nullptr;
    if (!m_folder) {
        stopFetch(0);
        clearRows();
        return;
    }
    fill(m_folder.get());
}

void CFilesFoldersListCtrl::selectionStatesChanged(peru::IArray* states) {
    m_checkStates.clear();
    if (!m_checkBoxMode || !states)
        return;
    for (int32_t i = 0; i < states->getCount(); ++i) {
        auto* state =
            peru::cast<IFilesFoldersCtrlListenerBase::CItemUriSelectionState>(states->get(i));
        if (!state || !state->getURI())
            continue;
        const std::string key = checkKeyOf(state->getURI().get());
        // Stored by key and not by row, so a state is also kept for an entry that has no row at
        // the moment.
        m_checkStates[key] = state->getState();
        peru::win32::outputDebugText(String::fromUTF8(
            ("-> selected: " + key + " / " + std::to_string(state->getState()) + "\n").c_str(),
            -1));
    }
    applyCheckStates();
}

// ---- Filling ----

void CFilesFoldersListCtrl::fill(const IURI* folder) {
    // The queued work run below may lead back here; such a nested call does nothing and the outer
    // fill carries on.
    if (m_filling)
        return;
    // stopFetch throws if the old thread is still registered after the wait, so beyond this call
    // no earlier fetch is active.
    stopFetch(0);
    // Work the system object has queued runs before the new folder is read.
    m_filling = true;
    try {
        peru::getSystem()->doWork();
    } catch (...) {
        // Without this reset a failure would leave the flag set and every later fill would return
        // at once.
        m_filling = false;
        throw;
    }
    m_filling = false;
    Freeze();
    clearRows();
    Thaw();
    // Begun only if no busy cursor is showing. The flag records that this list began it, so
    // endBusyCursor never ends somebody else's.
    if (!m_showsBusyCursor && !wxIsBusy()) {
        wxBeginBusyCursor(&m_busyCursor);
        m_showsBusyCursor = true;
    }
    int64_t generation;
    auto* thread = [&] {
        std::lock_guard<std::mutex> lock(m_fetchLock);
        // Raised under the same lock that the thread's reports take. Events of generation 4 still
        // in the queue are ignored once the number is 5.
        generation = ++m_generation;
        m_pending.clear();
        m_fetchThread = new CFilesFoldersListCtrlThread(m_threadListener, m_fileSystem, folder,
                                                        m_showFolders, generation);
        return m_fetchThread;
    }();
    // Must come before the thread runs; a reset afterwards could wipe out the signal of a fetch
    // that ended quickly.
    m_fetchDone->reset();
    if (thread->Create() == wxTHREAD_NO_ERROR && thread->Run() == wxTHREAD_NO_ERROR)
        return;
    // The thread never ran: the fetch ends here, empty.
    {
        std::lock_guard<std::mutex> lock(m_fetchLock);
        m_fetchThread = nullptr;
    }
    delete thread;
    m_fetchDone->set();
    // No last batch will arrive to end the cursor, so it is ended here.
    endBusyCursor();
}

// Returns at once when no fetch is active. Otherwise it asks the thread to stop, waits for its
// last report and throws if the fetch is still registered after that.
void CFilesFoldersListCtrl::stopFetch(int64_t timeoutMs) {
    bool cancelled = false;
    {
        std::lock_guard<std::mutex> lock(m_fetchLock);
        if (!m_fetchThread)
            return;
        // The thread has not made its last report, so it still exists.
        if (!m_fetchDone->wait(0) && m_fetchThread->IsAlive()) {
            m_fetchThread->Delete();
            cancelled = true;
        }
    }
    // The lock is not held during the wait: the thread needs it in endFetch before it can signal,
    // so holding it would block both sides. A timeout below 1 is passed as -1, while 5000 stays
    // 5000.
    m_fetchDone->wait(timeoutMs < 1 ? -1 : timeoutMs);
    {
        std::lock_guard<std::mutex> lock(m_fetchLock);
        // endFetch clears the pointer before the signal is set, so a pointer still present means
        // that the thread has not finished reporting.
        if (m_fetchThread)
            throw peru::CError(String(u"waiting for thread to be finished failed"));
    }
    // A cancelled fetch posts no last batch, and that batch is what normally ends the cursor.
    if (cancelled)
        endBusyCursor();
}

// False once the last batch is queued, which may be before its rows are in the list.
bool CFilesFoldersListCtrl::isFetching() const {
    std::lock_guard<std::mutex> lock(m_fetchLock);
    return m_fetchThread != nullptr;
}

void CFilesFoldersListCtrl::clearRows() {
    DeleteAllItems();
    m_rows.clear();
}

void CFilesFoldersListCtrl::endBusyCursor() {
    // The flag makes repeated calls harmless, so each path that ends a fetch can call this without
    // checking.
    if (m_showsBusyCursor) {
        wxEndBusyCursor();
        m_showsBusyCursor = false;
    }
}

// ---- The fetch thread's reports (fetch thread) ----

void CFilesFoldersListCtrl::itemFetched(const P<CFilesFoldersListCtrlThreadItem>& item) {
    CFilesFoldersListCtrlItems batch;
    {
        std::lock_guard<std::mutex> lock(m_fetchLock);
        // Drops an entry from an earlier fetch as well as one reported after its own fetch has
        // ended.
        if (item->getGeneration() != m_generation || !m_fetchThread)
            return;
        m_pending.push_back(item);
        if (m_pending.size() < kBatchSize)
            return;
        // The swap takes the full batch and leaves the pending list empty for the next entries, so
        // the event can be posted without the lock.
        batch.swap(m_pending);
    }
    // wxQueueEvent may be called from another thread and takes ownership of the event. The same
    // thread reports the end of the fetch later, so the last batch still queues behind this one.
    wxQueueEvent(this,
                 new CFilesFoldersListCtrlAddEvent(std::move(batch), false, item->getGeneration()));
}

// What was gathered, and the error, are queued before the fetch counts as
// ended: whoever sees isFetching() turn false finds every batch queued.
bool CFilesFoldersListCtrl::endFetch(int64_t generation, bool deliverGathered,
                                     const peru::CException* error) {
    std::lock_guard<std::mutex> lock(m_fetchLock);
    // Only the first ending report of a fetch gets through, since it clears the pointer below. The
    // callers set the signal only on true, so each fetch is signalled once.
    if (generation != m_generation || !m_fetchThread)
        return false;
    CFilesFoldersListCtrlItems gathered;
    gathered.swap(m_pending);
    // Posted even when nothing was gathered, because the event marked as last triggers the sorting
    // and ends the busy cursor.
    if (deliverGathered)
        wxQueueEvent(this, new CFilesFoldersListCtrlAddEvent(std::move(gathered), true, generation));
    // Queued behind the batch, so the rows that could be read appear before the message box.
    if (error)
        wxQueueEvent(this, new CErrorInThread(*error, generation));
    m_fetchThread = nullptr;
    return true;
}

void CFilesFoldersListCtrl::signalFetchDone() {
    // Set last, through a reference of its own: the list may go at once.
    P<peru::ISignal> done = m_fetchDone;
    done->set();
}

void CFilesFoldersListCtrl::fetchFinished(int64_t generation) {
    if (endFetch(generation, true, nullptr))
        signalFetchDone();
}

void CFilesFoldersListCtrl::fetchCancelled(int64_t generation) {
    // The entries not yet posted are dropped.
    if (endFetch(generation, false, nullptr))
        signalFetchDone();
}

void CFilesFoldersListCtrl::fetchFailed(const peru::CException& error, int64_t generation,
                                        bool deliverGathered) {
    if (endFetch(generation, deliverGathered, &error))
        signalFetchDone();
}

// ---- Batches and errors (GUI thread) ----

void CFilesFoldersListCtrl::onItemsAdded(CFilesFoldersListCtrlAddEvent& event) {
    std::string wanted;
    {
        std::lock_guard<std::mutex> lock(m_fetchLock);
        if (event.generation != m_generation)
            return;
        // Only the last batch of the fill that the wish belongs to may take it, and the swap uses
        // it up so that it is applied once.
        if (event.isLast && m_wantedGeneration == event.generation)
            wanted.swap(m_wantedEntry);
    }
    Freeze();
    for (const P<CFilesFoldersListCtrlThreadItem>& item : event.items)
        addRow(item);
    if (event.isLast) {
        // Rows are added in the order they were read and sorted once, when all are there. The
        // search for the wanted entry comes after, as sorting moves rows.
        sortRows();
        endBusyCursor();
        if (!wanted.empty()) {
            for (long row = 0; row < GetItemCount(); ++row) {
                CItemData* data = getRowData(row);
                const bool match = data && data->uri && checkKeyOf(data->uri.get()) == wanted;
                // Every row is set, not just the match, so the wanted entry ends up as the only
                // selected one. Without a match nothing stays selected.
                SetItemState(row, match ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
                if (match)
                    EnsureVisible(row);
            }
        }
    }
    Thaw();
}

void CFilesFoldersListCtrl::onFetchError(CErrorInThread& event) {
    {
        std::lock_guard<std::mutex> lock(m_fetchLock);
        // An error from a folder that has since been left is not shown.
        if (event.generation != m_generation)
            return;
    }
    // A failure that delivered no gathered entries has no last batch, so the cursor is ended here;
    // after a delivered one this call does nothing.
    endBusyCursor();
    showMessage(wxutil::localizeWx(u"common.components.wx.CFilesFoldersTreeCtrl.populateList."
                                   u"message",
                                   u"An error occured while accessing the content.\nPlease try "
                                   u"again or contact the support of your supplier."),
                wxutil::localizeWx(u"common.components.wx.CFilesFoldersTreeCtrl.populateList."
                                   u"caption",
                                   u"Error accessing content"),
                wxOK | wxICON_ERROR);
}

void CFilesFoldersListCtrl::onRefreshRequested(wxCommandEvent&) { reload(); }

void CFilesFoldersListCtrl::postRefresh() {
    // Queued instead of run directly, so the caller finishes before the rows are replaced.
    // Requests are not merged: two posts cause two reloads.
    wxQueueEvent(this, new wxCommandEvent(listRefreshEventType(), 0));
}

// ---- Telling the listeners ----

void CFilesFoldersListCtrl::tellFolderEntered(IURI* uri) {
    // Walks over a copy, so a listener may add or remove listeners during the call. One removed
    // meanwhile is still told in this round and has to exist until it ends.
    for (IFilesFoldersListCtrlListener* listener : std::vector(m_listeners))
        listener->folderEntered(uri);
}

void CFilesFoldersListCtrl::tellEntrySelected(int32_t state, IURI* uri) {
    for (IFilesFoldersListCtrlListener* listener : std::vector(m_listeners))
        listener->entrySelected(state, uri);
}

// ---- Mouse and keys ----

void CFilesFoldersListCtrl::onLeftDown(wxMouseEvent& event) {
    // A click elsewhere confirms a typed name; the click goes on.
    if (endEditForClick()) {
        // Skipping passes the click on to the default handling, which selects the row.
        event.Skip();
        return;
    }
    // The left 16 pixels act as the check box: x 15 toggles, x 16 is an ordinary click. A toggling
    // click is not skipped, so it does not alter the selection; one below the rows falls through.
    if (m_checkBoxMode && event.GetX() < 16) {
        int flags = 0;
        const long row = HitTest(event.GetPosition(), flags);
        if (row >= 0) {
            toggleCheck(row);
            return;
        }
    }
    event.Skip();
}

void CFilesFoldersListCtrl::onLeftDoubleClick(wxMouseEvent& event) {
    int flags = 0;
    const long row = HitTest(event.GetPosition(), flags);
    if (row < 0) {
        event.Skip();
        return;
    }
    activate(row);
}

void CFilesFoldersListCtrl::onKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key == WXK_BACK) {
        goUp();
    } else if (key == WXK_RETURN || key == WXK_EXECUTE || key == WXK_NUMPAD_ENTER) {
        // The rows are gathered first: opening a folder replaces them.
        std::vector<long> selected;
        for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
             row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
            selected.push_back(row);
        }
        const size_t count = m_rows.size();
        for (long row : selected) {
            // Opening a folder empties the rows, after which the gathered row numbers mean
            // nothing. With three rows selected and a folder first, the other two are not opened.
            if (m_rows.size() != count)
                break;
            activate(row);
        }
    } else if ((key == 'A' || key == 'a') && event.ControlDown()) {
        for (long row = 0; row < GetItemCount(); ++row)
            SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    } else if (key == WXK_F2) {
        startRename();
    } else if (key == WXK_F5) {
        reload();
    } else {
        event.Skip();
    }
}

void CFilesFoldersListCtrl::onItemSelected(wxListEvent& event) {
    event.Skip();
    // Here the choice is made by check marks, which toggleCheck reports, so a mere highlight is
    // not passed on.
    if (m_checkBoxMode)
        return;
    CItemData* data = getRowData(event.GetIndex());
    if (data && data->uri)
        tellEntrySelected(0, data->uri.get());
}

void CFilesFoldersListCtrl::activate(long row) {
    CItemData* data = getRowData(row);
    if (!data || !data->uri)
        return;
    // Filling a folder deletes the row and its data, so the URI is held by a reference of its own
    // for the calls that follow.
    P<IURI> uri = data->uri;
    if (data->isFolder) {
        P<IURI> folder = folderFormOf(uri.get());
        folderSelected(folder.get());
        // Told after the fill was started, so listeners find the list already set to the new
        // folder.
        tellFolderEntered(folder.get());
    } else if (m_checkBoxMode) {
        toggleCheck(row);
    } else {
        for (IFilesFoldersListCtrlListener* listener : std::vector(m_listeners))
            listener->fileOpened(uri.get());
    }
}

// ---- Check marks ----

std::string CFilesFoldersListCtrl::checkKeyOf(const IURI* uri) {
    // Lower case makes the key ignore case: entries described as "A.txt" and "a.txt" share one
    // check state.
    return peru::win32::toUTF8Bytes(String(uri->getDescription()->toLowerCase()));
}

void CFilesFoldersListCtrl::toggleCheck(long row) {
    CItemData* data = getRowData(row);
    if (!data || !data->uri)
        return;
    P<IURI> uri = data->uri;
    // Any state other than 1 turns into 1, and 1 turns into 0.
    const int32_t state = data->checkState == 1 ? 0 : 1;
    const std::string key = checkKeyOf(uri.get());
    if (state == 0)
        m_checkStates.erase(key);
    else
        m_checkStates[key] = 1;
    data->checkState = state;
    // The checked image directly follows the unchecked one: with imageIndex 4, state 0 shows image
    // 4 and state 1 image 5.
    SetItemImage(row, data->imageIndex + state);
    // Comes last, so a listener that asks for the selected URIs already gets the new state.
    tellEntrySelected(state, uri.get());
}

void CFilesFoldersListCtrl::applyCheckStates() {
    for (long row = 0; row < GetItemCount(); ++row) {
        CItemData* data = getRowData(row);
        if (!data || !data->uri)
            continue;
        auto found = m_checkStates.find(checkKeyOf(data->uri.get()));
        if (found == m_checkStates.end())
            continue;
        data->checkState = found->second;
        SetItemImage(row, data->imageIndex + data->checkState);
        // Checked rows are highlighted as well. In check box mode onItemSelected stays silent, so
        // this does not report back to the listeners.
        if (data->checkState == 1)
            SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
}

}  // namespace common::components::wx
