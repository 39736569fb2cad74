// common/components/wx/files_folders_tree_ctrl_check_marks.cpp: the folder
// tree's check boxes: the state of each folder (unchecked, checked with
// everything in it, partly checked), how it spreads up and down, the check
// marks the file list sets, what the tree tells the list about the entries
// of a folder, and reading and presetting the picked URIs.
#include "common/components/wx/files_folders_tree_ctrl.h"

#include <string>

#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "common/components/wx/files_folders_tree_ctrl_helpers.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/log_manager.h"
#include "peru/win32/file_system_paths.h"
#include "peru/win32/utf8_text.h"

namespace common::components::wx {

using peru::IURI;
using peru::P;
using peru::String;

namespace {

// Keeps two records per tree item in step: checkState, which its box shows, and checkedEntries,
// the ticked entries directly inside its folder. A click on a box changes that item and its
// parent's entries, while a report from the file list changes the entries of the selected item.
// After that, spreadDown copies a full or empty state to the listed items below, and spreadUp
// works out the ancestors again from their children and entries. Entries therefore have to be up
// to date before spreadUp runs. selectionStatesOf turns the result into what the listeners are
// told, collectChecked into the picked URIs.
constexpr int kCheckBoxSize = 16;
// State images: the item's check state + 1 (image 0 is never shown).
constexpr int kUncheckedImage = 1;

using CSelectionState = IFilesFoldersCtrlListenerBase::CItemUriSelectionState;

/// What makes two checked entries the same.
std::string checkedEntryKey(const IURI* uri) {
    if (uri->isScheme(u"file")) {
        try {
            return peru::win32::toLocalPath(uri);
        } catch (const peru::CException&) {
            // No local path: the text below tells entries apart.
        }
    }
    return peru::win32::toUTF8Bytes(uri->getDescription());
}

// Index of the first entry with the same key, or -1. Elements that are no IURI are skipped. Each
// lookup builds the key of the entries it passes, so filling a large folder through
// addCheckedEntry takes quadratic time.
int32_t findCheckedEntry(peru::IArray* entries, const IURI* uri) {
    const std::string key = checkedEntryKey(uri);
    for (int32_t i = 0; i < entries->getCount(); ++i) {
        const IURI* entry = peru::query<IURI>(entries->get(i));
        if (entry && checkedEntryKey(entry) == key)
            return i;
    }
    return -1;
}

wxBitmap drawCheckBox(wxWindow* window, int flags) {
    wxBitmap bitmap(kCheckBoxSize, kCheckBoxSize);
    wxMemoryDC dc(bitmap);
    const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    dc.SetBrush(wxBrush(background));
    dc.SetPen(wxPen(background));
    dc.DrawRectangle(0, 0, kCheckBoxSize, kCheckBoxSize);
    wxRendererNative::Get().DrawCheckBox(window, dc, wxRect(0, 0, kCheckBoxSize, kCheckBoxSize),
                                         flags);
    // The bitmap has to leave the device context before it is copied or put into an image list.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

}  // namespace

bool containsCheckedEntry(peru::IArray* entries, const IURI* uri) {
    return findCheckedEntry(entries, uri) >= 0;
}

// Keeps the array free of duplicates and stores a clone, so the caller's URI object is not shared.
// A null URI is ignored.
void addCheckedEntry(peru::IArray* entries, const IURI* uri) {
    if (uri && !containsCheckedEntry(entries, uri))
        entries->add(uri->clone().get());
}

// Removing one match is enough because addCheckedEntry lets no second one in. A null or absent URI
// changes nothing.
void removeCheckedEntry(peru::IArray* entries, const IURI* uri) {
    const int32_t at = uri ? findCheckedEntry(entries, uri) : -1;
    if (at >= 0)
        entries->removeAt(at);
}

// ---- Boxes ----

void CFilesFoldersTreeCtrl::setCheckBoxes(bool on) {
    m_checkBoxes = on;
    if (!on) {
        // The control deletes the list it was assigned, so the pointer is cleared with it;
        // otherwise the early return below would later keep a dead list. The check states in the
        // item data stay as they are.
        SetStateImageList(nullptr);
        m_stateImages = nullptr;
        return;
    }
    if (m_stateImages)
        return;
    m_stateImages = new wxImageList(kCheckBoxSize, kCheckBoxSize, true, 4);
    // Fills the unused index 0, so that states 0, 1 and 2 land on images 1, 2 and 3.
    m_stateImages->Add(drawCheckBox(this, 0));
    m_stateImages->Add(drawCheckBox(this, 0));
    m_stateImages->Add(drawCheckBox(this, wxCONTROL_CHECKED));
    // Partly checked: a greyed check.
    m_stateImages->Add(drawCheckBox(this, wxCONTROL_CHECKED | wxCONTROL_DISABLED));
    AssignStateImageList(m_stateImages);
}

// False for a null URI too, which leaves top items and "Online" without a box. An error while
// asking also counts as not checkable.
bool CFilesFoldersTreeCtrl::isCheckable(const IURI* uri) {
    if (!uri)
        return false;
    // The first file system that knows the URI decides; virtual folders
    // have no box.
    for (const SFileSystemEntry& entry : m_fileSystems) {
        try {
            if (entry.fileSystem->isURISupported(uri))
                return !entry.fileSystem->isVirtualURI(uri);
        } catch (const peru::CException& error) {
            peru::logException(kFolderTreeLogComponent, error);
            return false;
        }
    }
    return false;
}

void CFilesFoldersTreeCtrl::showCheckState(const wxTreeItemId& item, const CItemData* data) {
    if (m_checkBoxes && data && isCheckable(data->uri.get()))
        SetItemState(item, data->checkState + kUncheckedImage);
}

void CFilesFoldersTreeCtrl::giveChildrenCheckStates(const wxTreeItemId& item) {
    const CItemData* data = getItemData(item);
    // Only a fully checked parent passes its state on. Under a partly checked one new children
    // start unchecked, and the parent's checkedEntries are not consulted here.
    const int32_t state = data && data->checkState == 1 ? 1 : 0;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
         child = GetNextChild(item, cookie)) {
        if (CItemData* childData = getItemData(child)) {
            childData->checkState = state;
            showCheckState(child, childData);
        }
    }
}

// ---- Entries of a folder ----

std::vector<P<IURI>> CFilesFoldersTreeCtrl::listEntries(const CItemData* data) {
    std::vector<P<IURI>> entries;
    // Items without a folder or a file system, such as "Online", give an empty list.
    if (!data || !data->uri || data->fileSystemIndex < 0 ||
        size_t(data->fileSystemIndex) >= m_fileSystems.size())
        return entries;
    try {
        P<peru::IFileObjectCursor> cursor =
            m_fileSystems[data->fileSystemIndex].fileSystem->createFolderCursor(
                data->uri.get(), String(peru::SNull()));
        while (cursor && cursor->moveToNext()) {
            if (P<IURI> uri = cursor->getURI())
                entries.push_back(uri);
        }
    } catch (const peru::CException&) {
        // A listing that fails ends here; the entries found so far count.
    }
    return entries;
}

// Replaces the entries with what the folder holds now. This lists the file system, not the tree,
// so files are included.
void CFilesFoldersTreeCtrl::fillEntries(CItemData* data) {
    data->checkedEntries->clear();
    for (const P<IURI>& entry : listEntries(data))
        addCheckedEntry(data->checkedEntries.get(), entry.get());
}

// True for an empty folder, since no entry is missing. A virtual folder is never fully checked, so
// with anything ticked inside it can be partly checked at most. The call lists the folder each
// time, which may be slow.
bool CFilesFoldersTreeCtrl::allEntriesChecked(CItemData* data) {
    if (!isCheckable(data->uri.get()))
        return false;
    for (const P<IURI>& entry : listEntries(data)) {
        if (!containsCheckedEntry(data->checkedEntries.get(), entry.get()))
            return false;
    }
    return true;
}

// ---- Spreading ----

void CFilesFoldersTreeCtrl::spreadDown(const wxTreeItemId& item) {
    const CItemData* data = getItemData(item);
    // A partly checked folder has nothing uniform to hand down, so its children keep their own
    // states. Only items already listed are reached, and only their states change, not their
    // checkedEntries.
    if (!data || data->checkState == 2)
        return;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
         child = GetNextChild(item, cookie)) {
        if (CItemData* childData = getItemData(child)) {
            childData->checkState = data->checkState;
            showCheckState(child, childData);
        }
        spreadDown(child);
    }
}

// Clears everything below the item but leaves the item itself to the caller. Unlike spreadDown it
// empties checkedEntries as well, since leftovers would make spreadUp show a folder as partly
// checked again.
void CFilesFoldersTreeCtrl::resetSubTree(const wxTreeItemId& item) {
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
         child = GetNextChild(item, cookie)) {
        if (CItemData* childData = getItemData(child)) {
            childData->checkedEntries->clear();
            childData->checkState = 0;
            showCheckState(child, childData);
        }
        resetSubTree(child);
    }
}

// Works out the item and then its ancestors up to the root, stopping early only at an item without
// data. Items without a URI keep their state but are passed through.
void CFilesFoldersTreeCtrl::spreadUp(wxTreeItemId item) {
    if (!m_checkBoxes)
        return;
    while (item.IsOk()) {
        CItemData* data = getItemData(item);
        if (!data)
            return;
        const int32_t oldState = data->checkState;
        bool noneChecked = true;
        bool allChecked = true;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = GetFirstChild(item, cookie);
             child.IsOk() && (noneChecked || allChecked); child = GetNextChild(item, cookie)) {
            const CItemData* childData = getItemData(child);
            const int32_t state = childData ? childData->checkState : 0;
            noneChecked = noneChecked && state == 0;
            allChecked = allChecked && state == 1;
        }
        if (data->uri) {
            // Also taken when the item has no listed children, because both flags are then still
            // true. The ticked entries decide: with files a and b in the folder, no tick gives 0,
            // a alone gives 2, a and b give 1.
            if (noneChecked) {
                data->checkState = data->checkedEntries->getCount() == 0 ? 0
                                   : allEntriesChecked(data)             ? 1
                                                                         : 2;
            } else if (allChecked) {
                // All sub-folders being checked is not enough: a single unticked file makes the
                // folder partly checked.
                data->checkState = allEntriesChecked(data) ? 1 : 2;
            } else {
                data->checkState = 2;
            }
            showCheckState(item, data);
        }
        const wxTreeItemId parent = GetItemParent(item);
        CItemData* parentData = parent.IsOk() ? getItemData(parent) : nullptr;
        // The parent's entries are corrected before the loop moves on to it, because its state is
        // derived from them. A partly checked folder is also kept as an entry there. Only a change
        // seen in this pass is carried over, so callers that set a state themselves must update
        // the parent's entries first.
        if (parentData && data->uri && data->checkState != oldState) {
            if (data->checkState == 0)
                removeCheckedEntry(parentData->checkedEntries.get(), data->uri.get());
            else
                addCheckedEntry(parentData->checkedEntries.get(), data->uri.get());
        }
        item = parent;
    }
}

// ---- Clicks and the list's check marks ----

void CFilesFoldersTreeCtrl::onStateImageClick(wxTreeEvent& event) {
    const wxTreeItemId item = event.GetItem();
    CItemData* data = item.IsOk() ? getItemData(item) : nullptr;
    if (!data || data->fileSystemIndex < 0 || size_t(data->fileSystemIndex) >= m_fileSystems.size())
        return;
    // A partly checked folder becomes unchecked.
    data->checkState = data->checkState == 0 ? 1 : 0;
    showCheckState(item, data);
    // Copies keep the file system, the icon factory and the URI alive while the listeners run.
    const SFileSystemEntry entry = m_fileSystems[data->fileSystemIndex];
    const P<IURI> uri = data->uri;
    tellFileSystemChanged(entry.fileSystem.get(), entry.iconFactory.get());
    tellFolderSelected(uri.get());
    // The listeners may have changed the tree: the item is looked at anew.
    data = item.IsOk() ? getItemData(item) : nullptr;
    if (!data)
        return;
    if (data->checkState == 1) {
        fillEntries(data);
    } else {
        data->checkedEntries->clear();
        resetSubTree(item);
    }
    // The click set the state directly, so spreadUp, which starts at the parent, would not see the
    // change; the parent's entries are adjusted here first.
    const wxTreeItemId parent = GetItemParent(item);
    if (CItemData* parentData = parent.IsOk() ? getItemData(parent) : nullptr) {
        if (data->checkState == 1)
            addCheckedEntry(parentData->checkedEntries.get(), uri.get());
        else
            removeCheckedEntry(parentData->checkedEntries.get(), uri.get());
    }
    spreadDown(item);
    spreadUp(parent);
    // Read after both spreads so that the listeners get the final states. This may list the
    // folder.
    P<peru::IArray> states = selectionStatesOf(item);
    tellSelectionStates(states.get());
}

void CFilesFoldersTreeCtrl::entrySelected(int32_t state, IURI* uri) {
    if (!m_checkBoxes || !uri)
        return;
    if (state == 1)
        entryChecked(uri);
    else
        // 0 unchecks a folder with everything below it; a partly checked
        // one keeps its sub-tree.
        entryUnchecked(uri, state == 0);
}

// The entry is filed under the selected item, without testing that it lies in that folder. A
// folder's own item is marked as well, so both records agree.
void CFilesFoldersTreeCtrl::entryChecked(IURI* uri) {
    const wxTreeItemId selected = GetSelection();
    CItemData* data = selected.IsOk() ? getItemData(selected) : nullptr;
    if (!data)
        return;
    addCheckedEntry(data->checkedEntries.get(), uri);
    if (uri->isFolder()) {
        // The children must exist before the search below, or the ticked folder would have no item
        // to mark. The disabler blocks input to the application's windows during the listing.
        if (!data->populated) {
            wxWindowDisabler disabler;
            populate(selected);
        }
        const String path = folderPathOf(uri);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = GetFirstChild(selected, cookie); child.IsOk();
             child = GetNextChild(selected, cookie)) {
            CItemData* childData = getItemData(child);
            if (childData && childData->uri && folderPathOf(childData->uri.get()) == path) {
                childData->checkState = 1;
                showCheckState(child, childData);
                // Everything below a checked folder shows checked too.
                spreadDown(child);
                break;
            }
        }
    }
    // Upwards first: ticking the last open entry can make the selected folder fully checked, and
    // only then does spreadDown have a state to hand on.
    spreadUp(selected);
    spreadDown(selected);
}

// Example: a selected folder is fully checked, with sub-folder S and files a and b. Unticking a
// leaves S checked but a missing from the entries, so spreadUp gives 2, spreadDown stops at once,
// and S stays checked.
void CFilesFoldersTreeCtrl::entryUnchecked(IURI* uri, bool withSubTree) {
    const wxTreeItemId selected = GetSelection();
    CItemData* data = selected.IsOk() ? getItemData(selected) : nullptr;
    if (!data)
        return;
    removeCheckedEntry(data->checkedEntries.get(), uri);
    if (uri->isFolder() && withSubTree) {
        const wxTreeItemId item = findItem(uri);
        if (CItemData* itemData = item.IsOk() ? getItemData(item) : nullptr) {
            itemData->checkState = 0;
            showCheckState(item, itemData);
            resetSubTree(item);
        }
    }
    spreadUp(selected);
    spreadDown(selected);
}

// ---- What the list is told ----

P<peru::IArray> CFilesFoldersTreeCtrl::selectionStatesOf(const wxTreeItemId& item) {
    P<peru::IArray> states;
    peru::newArray(states);
    CItemData* data = getItemData(item);
    if (!data)
        return states;
    // Ticked entries are first reported as checked; the loop over the children below corrects
    // those that are only partly checked. With entries S and a, and S partly checked, the result
    // is S with 2 and a with 1.
    for (int32_t i = 0; i < data->checkedEntries->getCount(); ++i) {
        if (const IURI* entry = peru::query<IURI>(data->checkedEntries->get(i)))
            states->add(peru::newObject<CSelectionState>(entry, 1).get());
    }
    if (!data->populated) {
        wxWindowDisabler disabler;
        populate(item);
    }
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
         child = GetNextChild(item, cookie)) {
        const CItemData* childData = getItemData(child);
        if (!childData || childData->checkState != 2 || !childData->uri)
            continue;
        const String text = childData->uri->getDescription();
        int32_t found = -1;
        for (int32_t i = 0; i < states->getCount() && found < 0; ++i) {
            const auto* state = peru::cast<CSelectionState>(states->get(i));
            if (state->getURI() &&
                state->getURI()->getDescription()->compareIgnoreCase(text.get()) == 0)
                found = i;
        }
        P<CSelectionState> partly = peru::newObject<CSelectionState>(childData->uri.get(), 2);
        // A partly checked child that is missing from the entries is still reported, as happens
        // after entryUnchecked removed it but kept its sub-tree.
        if (found >= 0)
            states->set(found, partly.get());
        else
            states->add(partly.get());
    }
    return states;
}

// ---- Reading and presetting ----

P<peru::IArray> CFilesFoldersTreeCtrl::getCheckedURIs() {
    P<peru::IArray> checked;
    peru::newArray(checked);
    const wxTreeItemId root = GetRootItem();
    if (root.IsOk())
        collectChecked(root, checked.get());
    return checked;
}

// An unchecked folder ends the descent, and a checked one stands for its whole content. Partly
// checked folders and items without a box are searched further: children first, then the item's
// own ticked files.
void CFilesFoldersTreeCtrl::collectChecked(const wxTreeItemId& item, peru::IArray* checked) {
    const CItemData* data = getItemData(item);
    if (data && isCheckable(data->uri.get())) {
        if (data->checkState == 0)
            return;
        if (data->checkState == 1) {
            checked->add(data->uri->clone().get());
            return;
        }
    }
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
         child = GetNextChild(item, cookie))
        collectChecked(child, checked);
    if (!data)
        return;
    // Checked folders are given by their own items; a virtual entry (a
    // shell folder on the way to checked folders) is no file.
    for (int32_t i = 0; i < data->checkedEntries->getCount(); ++i) {
        const IURI* entry = peru::query<IURI>(data->checkedEntries->get(i));
        if (entry && !entry->isFolder() && isCheckable(entry))
            checked->add(entry->clone().get());
    }
}

// Adds to what is already checked; call uncheckAll first for a fresh selection. A null array does
// nothing.
void CFilesFoldersTreeCtrl::setCheckedURIs(peru::IArray* uris) {
    for (int32_t i = 0; uris && i < uris->getCount(); ++i) {
        const IURI* uri = peru::query<IURI>(uris->get(i));
        const wxTreeItemId item = uri ? findItem(uri) : wxTreeItemId();
        CItemData* data = item.IsOk() ? getItemData(item) : nullptr;
        if (!data)
            continue;
        data->checkState = 1;
        showCheckState(item, data);
        const P<IURI> itemURI = data->uri;
        tellFolderSelected(itemURI.get());
        // Entries, sub-tree and parent's entries are brought up to date before spreadUp, as after
        // a click on the box.
        fillEntries(data);
        spreadDown(item);
        const wxTreeItemId parent = GetItemParent(item);
        if (CItemData* parentData = parent.IsOk() ? getItemData(parent) : nullptr)
            addCheckedEntry(parentData->checkedEntries.get(), itemURI.get());
        spreadUp(parent);
    }
}

void CFilesFoldersTreeCtrl::uncheckAll() {
    const wxTreeItemId root = GetRootItem();
    if (!m_checkBoxes || !root.IsOk())
        return;
    // Starting at the root reaches every item, so no upward pass is needed.
    resetSubTree(root);
    const wxTreeItemId selected = GetSelection();
    // Without a selected folder the listeners are not told.
    if (selected.IsOk())
        tellSelectionStates(selectionStatesOf(selected).get());
}

}  // namespace common::components::wx
