// common/components/wx/files_folders_tree_ctrl_commands.cpp: what the folder
// tree does on its own commands (context menu with the favourites, double
// click, connecting a remote file system) and on the reports of the file
// list and the quick navigator. The check marks are in
// files_folders_tree_ctrl_check_marks.cpp.
#include "common/components/wx/files_folders_tree_ctrl.h"

#include <vector>

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include "common/components/wx/files_folders_tree_ctrl_helpers.h"
#include "graphics/components/editor.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/i_remote_file_system.h"
#include "peru/log_manager.h"
#include "peru/wxutil/wx_string.h"

namespace common::components::wx {

using peru::IFileObject;
using peru::IFileSystem;
using peru::IURI;
using peru::P;
using peru::String;

namespace {

constexpr int kAddToFavoritesId = 7010;
constexpr int kRemoveFromFavoritesId = 7011;

bool sameURIText(const IURI* first, const IURI* second) {
    return first && second && first->getDescription() == second->getDescription();
}

}  // namespace

wxEventType CFilesFoldersTreeCtrl::CRenameItemCommandEvent::eventType() {
    static const wxEventType type = wxNewEventType();
    return type;
}

CFilesFoldersTreeCtrl::CRenameItemCommandEvent::CRenameItemCommandEvent(const IURI* oldURI,
                                                                        const IURI* newURI)
    : wxEvent(-1, eventType()), m_oldURI(oldURI ? oldURI->clone() : nullptr),
      m_newURI(newURI ? newURI->clone() : nullptr) {}

wxEvent* CFilesFoldersTreeCtrl::CRenameItemCommandEvent::Clone() const {
    return new CRenameItemCommandEvent(m_oldURI.get(), m_newURI.get());
}

void CFilesFoldersTreeCtrl::bindCommandHandlers() {
    Bind(wxEventTypeTag<CRenameItemCommandEvent>(CRenameItemCommandEvent::eventType()),
         &CFilesFoldersTreeCtrl::onRenameItem, this);
    Bind(wxEVT_MENU, &CFilesFoldersTreeCtrl::onAddToFavorites, this, kAddToFavoritesId);
    Bind(wxEVT_MENU, &CFilesFoldersTreeCtrl::onRemoveFromFavorites, this, kRemoveFromFavoritesId);
    Bind(wxEVT_TREE_STATE_IMAGE_CLICK, &CFilesFoldersTreeCtrl::onStateImageClick, this);
}

void CFilesFoldersTreeCtrl::popUpMenu(wxMenu& menu, const wxPoint& at) { PopupMenu(&menu, at); }

void CFilesFoldersTreeCtrl::showMessage(const wxString& message, const wxString& caption,
                                        long style) {
    wxMessageDialog(this, message, caption, style).ShowModal();
}

// ---- Context menu and favourites ----

void CFilesFoldersTreeCtrl::showContextMenu(wxMouseEvent& event) {
    // Consumed: the tree's own right-click handling would select again.
    int flags = 0;
    const wxPoint at = event.GetPosition();
    wxTreeItemId item = HitTest(at, flags);
    if (!item.IsOk())
        return;
    SelectItem(item);
    const CItemData* data = getItemData(item);
    P<IURI> uri = data ? data->uri : nullptr;
    const bool itemOfFavorites = data && data->fileSystemIndex == favoritesIndex();
    bool allowed = true;
    for (IFilesFoldersTreeCtrlListener* listener : std::vector(m_listeners))
        allowed = listener->allowContextMenu(at.x, at.y, uri.get()) && allowed;
    if (!allowed || !m_favorites || !uri || !uri->isFolder())
        return;
    wxMenu menu;
    if (!m_favorites->isURISupported(uri.get())) {
        menu.Append(kAddToFavoritesId,
                    wxutil::localizeWx(u"common.components.wx.CFilesFoldersTreeCtrl.AddToFavorites",
                                       u"Add to favorites"));
    } else if (itemOfFavorites) {
        menu.Append(
            kRemoveFromFavoritesId,
            wxutil::localizeWx(u"common.components.wx.CFilesFoldersTreeCtrl.RemoveFromFavorites",
                               u"Remove from favorites"));
    }
    // A favourite reached through its own file system gets an empty menu.
    popUpMenu(menu, at);
}

void CFilesFoldersTreeCtrl::onAddToFavorites(wxCommandEvent&) {
    const wxTreeItemId item = GetSelection();
    const CItemData* data = item.IsOk() ? getItemData(item) : nullptr;
    const int32_t favorites = favoritesIndex();
    if (!data || !data->uri || data->fileSystemIndex < 0 ||
        size_t(data->fileSystemIndex) >= m_fileSystems.size() || favorites < 0)
        return;
    // Copied: the prompt runs the event loop, which may change the tree.
    const SFileSystemEntry entry = m_fileSystems[data->fileSystemIndex];
    const P<IURI> uri = data->uri;
    P<IFileObject> object;
    try {
        object = entry.fileSystem->getFileObject(uri.get());
    } catch (const peru::CException& error) {
        peru::logException(kFolderTreeLogComponent, error);
    }
    if (!object)
        return;
    const wxString name = wxGetTextFromUser(
        wxutil::localizeWx(u"common.CFilesFoldersTreeCtrl.Name.Title", u"Name:"),
        wxutil::localizeWx(u"common.CFilesFoldersTreeCtrl.Name.Caption", u"Insert Folder Name"),
        wxutil::toWxString(object->getDisplayName()), this, wxDefaultCoord, wxDefaultCoord, true);
    if (name.empty() || !m_favorites)
        return;
    // Folders of other file systems show that file system's icon.
    P<IURI> iconURI;
    if (!uri->isScheme(u"file") && !uri->isScheme(u"shellid"))
        iconURI = peru::query<IURI>(entry.fileSystem->getIcon().get());
    P<IFileObject> favorite;
    try {
        favorite = m_favorites->addFavorite(object.get(), wxutil::fromWxString(name), iconURI.get(),
                                            nullptr);
    } catch (const peru::CException& error) {
        // The store could not be written: the favourite is not added.
        peru::logException(kFolderTreeLogComponent, error);
        return;
    }
    const int32_t index = favoritesIndex();
    if (!favorite || index < 0 || size_t(index) >= m_roots.size())
        return;
    const wxTreeItemId favoritesItem = m_roots[index];
    addItem(index, favorite.get(), 0, favoritesItem);
    SortChildren(favoritesItem);
    if (favoritesItem != GetRootItem())
        Expand(favoritesItem);
}

void CFilesFoldersTreeCtrl::onRemoveFromFavorites(wxCommandEvent&) {
    const wxTreeItemId item = GetSelection();
    const CItemData* data = item.IsOk() ? getItemData(item) : nullptr;
    const int32_t index = favoritesIndex();
    if (!data || !data->uri || !m_favorites || index < 0 || size_t(index) >= m_roots.size())
        return;
    const P<IURI> removed = data->uri;
    try {
        m_favorites->removeFavorite(removed.get());
    } catch (const peru::CException& error) {
        // The record could not be deleted from the store: logged, the item kept.
        peru::logException(kFolderTreeLogComponent, error);
        return;
    }
    const wxTreeItemId favoritesItem = m_roots[index];
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(favoritesItem, cookie); child.IsOk();
         child = GetNextChild(favoritesItem, cookie)) {
        const CItemData* childData = getItemData(child);
        if (childData && sameURIText(childData->uri.get(), removed.get())) {
            Delete(child);
            return;
        }
    }
}

// ---- Double click and remote file systems ----

void CFilesFoldersTreeCtrl::onLeftDoubleClick(wxMouseEvent& event) {
    // Consumed: the tree's own handling would toggle the item again.
    int flags = 0;
    wxTreeItemId item = HitTest(event.GetPosition(), flags);
    if (!item.IsOk())
        return;
    SelectItem(item);
    const CItemData* data = getItemData(item);
    if (!data)
        return;
    if (data->fileSystemIndex >= 0 && size_t(data->fileSystemIndex) < m_fileSystems.size() &&
        isDisconnectedRemote(m_fileSystems[data->fileSystemIndex].fileSystem.get()))
        connectFileSystem(item, true);
    if (data->uri && data->uri->isFolder() && !IsExpanded(item))
        Expand(item);
}

void CFilesFoldersTreeCtrl::connectFileSystem(const wxTreeItemId& item, bool expand) {
    CItemData* data = item.IsOk() ? getItemData(item) : nullptr;
    if (!data || data->fileSystemIndex < 0 || size_t(data->fileSystemIndex) >= m_fileSystems.size())
        return;
    // Held: an error box runs the event loop.
    const P<IFileSystem> fileSystem = m_fileSystems[data->fileSystemIndex].fileSystem;
    auto* remote = peru::query<peru::IRemoteFileSystem>(fileSystem.get());
    if (!remote || remote->isConnected())
        return;
    int32_t answer = -1;
    try {
        CTreeBusyCursor busy(wxHOURGLASS_CURSOR);
        answer = remote->connect(graphics::components::getTopLevelParent(this));
    } catch (const peru::CException&) {
        wxString message = wxutil::localizeWx(
            u"common.components.wx.CFilesFoldersTreeCtrl.connectFileSystem.message",
            u"The remote filesystem could not establish a connection to "
            u"'%REMOTEFILESYSTEM%'.\nPlease try again or contact the support of your supplier.");
        message.Replace("%REMOTEFILESYSTEM%", wxutil::toWxString(nameOfFileSystem(remote)));
        showMessage(message,
                    wxutil::localizeWx(
                        u"common.components.wx.CFilesFoldersTreeCtrl.connectFileSystem.caption",
                        u"Connection failed"),
                    wxOK | wxICON_ERROR);
        return;
    }
    if (answer != 0)
        return;
    DeleteChildren(item);
    data->populated = false;
    populate(item);
    if (expand)
        Expand(item);
}

String CFilesFoldersTreeCtrl::nameOfFileSystem(const peru::IBase* fileSystem) const {
    for (const SFileSystemEntry& entry : m_fileSystems) {
        if (static_cast<const peru::IBase*>(entry.fileSystem.get()) == fileSystem)
            return entry.name;
    }
    return String(u"");
}

// ---- Reports of the file list and the navigator ----

void CFilesFoldersTreeCtrl::folderEntered(IURI* uri) { selectURI(uri); }

void CFilesFoldersTreeCtrl::folderCreated(IURI* uri) {
    P<IURI> parentURI = uri ? uri->getParent() : nullptr;
    if (!parentURI)
        return;
    const wxTreeItemId parent = findItem(parentURI.get());
    CItemData* parentData = parent.IsOk() ? getItemData(parent) : nullptr;
    // A parent not listed yet finds the new folder when it is listed.
    if (!parentData || !parentData->populated || parentData->fileSystemIndex < 0 ||
        size_t(parentData->fileSystemIndex) >= m_fileSystems.size())
        return;
    const int32_t index = parentData->fileSystemIndex;
    P<IFileObject> object;
    try {
        object = m_fileSystems[index].fileSystem->getFileObject(uri);
    } catch (const peru::CException& error) {
        peru::logException(kFolderTreeLogComponent, error);
    }
    if (!object)
        return;
    // Last and unsorted until the parent is listed again.
    const int32_t order = int32_t(GetChildrenCount(parent, false));
    const wxTreeItemId item = addItem(index, object.get(), order, parent);
    auto* data = new CItemData(index, folderFormOf(uri));
    data->populated = false;
    data->fileChild = false;
    data->order = order;
    data->name = object->getDisplayName();
    SetItemData(item, data);
}

void CFilesFoldersTreeCtrl::entryRenamed(IURI* oldUri, IURI* newUri) {
    P<IURI> parentURI = oldUri ? oldUri->getParent() : nullptr;
    if (!parentURI || !newUri)
        return;
    const wxTreeItemId parent = findItem(parentURI.get());
    const CItemData* parentData = parent.IsOk() ? getItemData(parent) : nullptr;
    if (!parentData || !parentData->populated)
        return;
    // Handled from the event loop, after the list has finished its edit.
    GetEventHandler()->AddPendingEvent(CRenameItemCommandEvent(oldUri, newUri));
}

void CFilesFoldersTreeCtrl::onRenameItem(CRenameItemCommandEvent& event) {
    const P<IURI> oldURI = event.getOldURI();
    if (!oldURI || !event.getNewURI())
        return;
    // A file, or a folder whose item went with a rebuild, has no item.
    const wxTreeItemId item = findItem(oldURI.get());
    CItemData* data = item.IsOk() ? getItemData(item) : nullptr;
    if (!data || data->fileSystemIndex < 0 || size_t(data->fileSystemIndex) >= m_fileSystems.size())
        return;
    DeleteChildren(item);
    const P<IURI> newURI = folderFormOf(event.getNewURI().get());
    P<IFileObject> object;
    try {
        object = m_fileSystems[data->fileSystemIndex].fileSystem->getFileObject(newURI.get());
    } catch (const peru::CException& error) {
        peru::logException(kFolderTreeLogComponent, error);
    }
    data->populated = false;
    data->uri = newURI;
    if (object) {
        data->name = object->getDisplayName();
        SetItemText(item, wxutil::toWxString(data->name));
    }
    {
        wxWindowDisabler disabler;
        populate(item);
    }
    Expand(item);
    const wxTreeItemId parent = GetItemParent(item);
    CItemData* parentData = parent.IsOk() ? getItemData(parent) : nullptr;
    if (data->checkState != 0 && parentData) {
        removeCheckedEntry(parentData->checkedEntries.get(), oldURI.get());
        addCheckedEntry(parentData->checkedEntries.get(), newURI.get());
    }
}

void CFilesFoldersTreeCtrl::fileOpened(IURI*) {}

bool CFilesFoldersTreeCtrl::allowContextMenu(int32_t, int32_t, peru::IArray*) { return true; }

void CFilesFoldersTreeCtrl::navigate(IFileSystem*, peru::IIconFactory*, IURI* uri) {
    selectURI(uri);
}

void CFilesFoldersTreeCtrl::editRequested() {}

}  // namespace common::components::wx
