/*
 * Shows the folders of several file systems in one tree, lists them on demand and tells its
 * listeners which folder is selected. `rebuild` makes the top items, `populate` fills an item when
 * it is expanded or searched, and `addItem` makes each folder's item with its data. Items name
 * their file system by its index in `m_fileSystems`, and `m_roots` follows the same order, so a
 * change to that vector must drop the items. A selection is published after a delay, from the
 * state the tree has then. Volume reports may come from any thread and are queued to the GUI
 * thread, where they rebuild the tree.
 */
#include "common/components/wx/files_folders_tree_ctrl.h"

#include <algorithm>
#include <exception>
#include <memory>

#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "common/components/wx/files_folders_tree_ctrl_helpers.h"
#include "common/components/wx/quick_file_system_navigator_item.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/i_icon.h"
#include "peru/i_remote_file_system.h"
#include "peru/log_manager.h"
#include "peru/numeric_based_string_comparer.h"
#include "peru/uri.h"
#include "peru/win32/i_win32_icon.h"
#include "peru/win32/icon_handle_table.h"
#include "peru/win32/shell_namespace.h"
#include "peru/win32/utf8_text.h"
#include "peru/wxutil/wx_string.h"

namespace common::components::wx {

using peru::IFileObject;
using peru::IFileSystem;
using peru::IIconFactory;
using peru::IURI;
using peru::P;
using peru::String;

namespace {

constexpr int kSelectionTimerId = 7012;
// Each new selection starts the delay again, so moving quickly through the tree publishes one
// folder: selections at 0, 100 and 200 ms lead to one publication at about 600 ms.
constexpr int kSelectionDelayMs = 400;
constexpr int kTreeIconSize = 16;
// Standard icons of the icon factory.
constexpr int32_t kFallbackIcon = 1;
// Shown on the item that groups the remote file systems.
constexpr int32_t kOnlineIcon = 5;

/// A volume report of one file system, posted from any thread.
class CVolumeChangeEvent : public wxCommandEvent {
public:
    // The raw pointer is stored in a counted `P`, so the queued event keeps the file system alive
    // until it is handled, even if the tree has dropped it by then.
    CVolumeChangeEvent(wxEventType type, IFileSystem* fileSystem)
        : wxCommandEvent(type, 0), fileSystem(fileSystem) {}
    wxEvent* Clone() const override { return new CVolumeChangeEvent(*this); }

    // Compared by address in `indexOf`. As the event holds a reference, no later file system can
    // take the same address in the meantime.
    P<IFileSystem> fileSystem;
};

// Registered on first use, as the tree is made.
wxEventTypeTag<wxCommandEvent> volumeAddedEventType() {
    // A function-local static is initialised once, even with several threads calling, so the
    // poster and the `Bind` in the constructor get the same type.
    static const wxEventType type = wxNewEventType();
    return wxEventTypeTag<wxCommandEvent>(type);
}

wxEventTypeTag<wxCommandEvent> volumeRemovedEventType() {
    static const wxEventType type = wxNewEventType();
    return wxEventTypeTag<wxCommandEvent>(type);
}

// A null URI counts as not local, which lets `addItem` pass the URI of a parent that has none.
bool isLocalFolderURI(const IURI* uri) { return uri && uri->isScheme(u"file"); }

/// The icon drawn at (0, 0) over the window colour, as the tree shows it.
wxBitmap drawTreeIcon(peru::IIcon* icon) {
    peru::win32::IWin32Icon* native = peru::win32::toWin32Icon(icon);
    if (!native)
        throw peru::CError(String(u"the icon has no pixels"));
    // The shared pointer keeps the pixels alive while the loops read them.
    std::shared_ptr<const peru::win32::SIconPixels> pixels = native->getPixels();
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    wxImage image(kTreeIconSize, kTreeIconSize);
    // The icon is cropped, not scaled: of a 32 pixel icon only the top left 16 by 16 show, and an
    // 8 pixel icon leaves the rest in the window colour.
    const int width = std::min(pixels->width, kTreeIconSize);
    const int height = std::min(pixels->height, kTreeIconSize);
    for (int y = 0; y < kTreeIconSize; ++y) {
        for (int x = 0; x < kTreeIconSize; ++x) {
            int red = window.Red(), green = window.Green(), blue = window.Blue();
            if (x < width && y < height) {
                // Rows follow one another without padding, four bytes a pixel, and the step is the
                // icon's full width, not the cropped one. With a width of 32, the pixel at x = 2,
                // y = 1 starts at (32 + 2) * 4 = 136.
                const size_t at = (static_cast<size_t>(y) * pixels->width + x) * 4;
                const int alpha = pixels->bgra[at + 3];
                // Alpha 0 leaves the window colour and 255 gives the icon's own. Black at alpha
                // 128 over white gives (0 * 128 + 255 * 127) / 255 = 127.
                blue = (pixels->bgra[at] * alpha + blue * (255 - alpha)) / 255;
                green = (pixels->bgra[at + 1] * alpha + green * (255 - alpha)) / 255;
                red = (pixels->bgra[at + 2] * alpha + red * (255 - alpha)) / 255;
            }
            image.SetRGB(x, y, red, green, blue);
        }
    }
    return wxBitmap(image);
}

}  // namespace

// The closing slash makes a prefix test respect folder borders: "/home/a" becomes "/home/a/",
// which is no prefix of "/home/ab/". A null path counts as the root.
String folderPathOf(const IURI* uri) {
    String path = uri->getPath();
    if (path->isNull())
        return String(u"/");
    return path->endsWith(u"/") ? path : path + u"/";
}

// Gives the caller an object of its own in either case. Only the path changes, by a closing slash;
// a URI without a path stays as it is, since a slash would give it one.
P<IURI> folderFormOf(const IURI* uri) {
    if (uri->isFolder() || !uri->hasPath())
        return uri->clone();
    return peru::makeURI(uri->getScheme(), uri->getPath() + u"/", uri->getHost(),
                         uri->getPortText(), uri->getUserInfo(), uri->getQuery(),
                         uri->getFragment());
}

CFilesFoldersTreeCtrl::CItemData::CItemData(int32_t fileSystemIndex, const P<IURI>& uri)
    : fileSystemIndex(fileSystemIndex), uri(uri) {
    // The array is made at once, so `checkedEntries` is there for an item that was never checked.
    peru::newArray(checkedEntries);
}

void CFilesFoldersTreeCtrl::CFileSystemVolumeListenerBridge::detach() {
    // Waits for a report that is being posted. After this no report reaches the tree, though
    // events already queued may still be handled while the tree lives.
    std::lock_guard<std::mutex> lock(m_lock);
    m_tree = nullptr;
}

void CFilesFoldersTreeCtrl::CFileSystemVolumeListenerBridge::volumeAdded(IFileSystem* fileSystem,
                                                                         peru::IFileSystemVolume*) {
    // Held across the post, so the tree cannot finish `detach` between the test and the call. The
    // post only queues an event, which keeps the wait short.
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_tree)
        m_tree->postVolumeAdded(fileSystem);
}

void CFilesFoldersTreeCtrl::CFileSystemVolumeListenerBridge::volumeRemoved(
    IFileSystem* fileSystem, peru::IFileSystemVolume*) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_tree)
        m_tree->postVolumeRemoved(fileSystem);
}

CFilesFoldersTreeCtrl::CFilesFoldersTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style,
                                             const wxValidator& validator, const wxString& name)
    : wxTreeCtrl(parent, id, pos, size,
                 style | wxTR_HAS_BUTTONS | wxTR_TWIST_BUTTONS | wxTR_HIDE_ROOT, validator, name),
      m_selectionTimer(this, kSelectionTimerId), m_busyCursor(wxCURSOR_ARROWWAIT) {
    // `AssignImageList` hands the list over to the control, which deletes it. `m_images` is only a
    // borrowed pointer for adding icons later.
    m_images = new wxImageList(kTreeIconSize, kTreeIconSize, true, 1);
    AssignImageList(m_images);
    // Must exist before the first `addFileSystem`, which registers it as the volume listener.
    m_volumeBridge = peru::newObject<CFileSystemVolumeListenerBridge>(this);
    Bind(wxEVT_RIGHT_DOWN, &CFilesFoldersTreeCtrl::showContextMenu, this);
    Bind(wxEVT_LEFT_DCLICK, &CFilesFoldersTreeCtrl::onLeftDoubleClick, this);
    Bind(wxEVT_TIMER, &CFilesFoldersTreeCtrl::onSelectionTimer, this, kSelectionTimerId);
    Bind(volumeAddedEventType(), &CFilesFoldersTreeCtrl::onVolumeAdded, this);
    Bind(volumeRemovedEventType(), &CFilesFoldersTreeCtrl::onVolumeRemoved, this);
    Bind(wxEVT_TREE_ITEM_EXPANDING, &CFilesFoldersTreeCtrl::onItemExpanding, this);
    Bind(wxEVT_TREE_SEL_CHANGED, &CFilesFoldersTreeCtrl::onSelectionChanged, this);
    Bind(wxEVT_TREE_GET_INFO, &CFilesFoldersTreeCtrl::onIgnoredTreeEvent, this);
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &CFilesFoldersTreeCtrl::onIgnoredTreeEvent, this);
    bindCommandHandlers();
}

CFilesFoldersTreeCtrl::~CFilesFoldersTreeCtrl() {
    // Cut off first: a volume report from another thread must not reach a tree that is being taken
    // down, even before the bridge is unregistered from each file system.
    m_volumeBridge->detach();
    for (const SFileSystemEntry& entry : m_fileSystems)
        entry.fileSystem->removeVolumeListener(m_volumeBridge.get());
    m_selectionTimer.Stop();
    // Busy cursors are counted for the whole application, so one begun by `onSelectionChanged` and
    // not yet ended by the timer has to be ended here.
    if (m_timerShowsBusyCursor)
        wxEndBusyCursor();
    // The item data go with the items, before the file systems they name.
    DeleteAllItems();
}

void CFilesFoldersTreeCtrl::postVolumeAdded(IFileSystem* fileSystem) {
    // Called on the reporting thread. `wxQueueEvent` may be used from any thread and takes
    // ownership of the event; the handler then runs on the GUI thread.
    wxQueueEvent(this, new CVolumeChangeEvent(volumeAddedEventType(), fileSystem));
}

void CFilesFoldersTreeCtrl::postVolumeRemoved(IFileSystem* fileSystem) {
    wxQueueEvent(this, new CVolumeChangeEvent(volumeRemovedEventType(), fileSystem));
}

void CFilesFoldersTreeCtrl::onVolumeAdded(wxCommandEvent& event) { onVolumeChange(event, false); }

void CFilesFoldersTreeCtrl::onVolumeRemoved(wxCommandEvent& event) { onVolumeChange(event, true); }

void CFilesFoldersTreeCtrl::onVolumeChange(wxCommandEvent& event, bool removed) {
    // A report that was on its way while its file system was removed.
    auto* change = dynamic_cast<CVolumeChangeEvent*>(&event);
    if (!change || indexOf(change->fileSystem.get()) < 0)
        return;
    // Holds its own reference, because `rebuild` deletes the item data it is taken from.
    P<IURI> remembered;
    wxTreeItemId selected = GetSelection();
    if (CItemData* data = selected.IsOk() ? getItemData(selected) : nullptr) {
        if (data->uri && data->fileSystemIndex >= 0) {
            try {
                // Asks the file system whether the selected folder still exists after the change;
                // only then is it looked for again. A null answer or an exception leaves nothing
                // remembered.
                if (m_fileSystems[data->fileSystemIndex].fileSystem->getFileObject(data->uri.get()))
                    remembered = data->uri;
            } catch (const peru::CException&) {
                // The folder went with the volume: nothing to select again.
            }
        }
    }
    bool keptFolder = false;
    {
        CTreeBusyCursor busy(wxHOURGLASS_CURSOR);
        // The tree is not redrawn between emptying and refilling, so it does not flicker.
        Freeze();
        rebuild();
        if (remembered) {
            wxTreeItemId item = findItem(remembered.get());
            if (item.IsOk()) {
                // The folder shown stays shown: the list keeps its rows and
                // the dialog the name typed meanwhile, whatever volume came
                // or went elsewhere.
                m_reselecting = true;
                // Selecting raises the selection event during this call. With the flag set,
                // `onSelectionChanged` returns at once, so listeners are not told an empty folder
                // and no timer starts.
                SelectItem(item);
                m_reselecting = false;
                keptFolder = true;
            }
        }
        Thaw();
    }
    // Only a removal that cost the tree its selected folder clears the listeners' file system. An
    // added volume does not, even when nothing could be selected again.
    if (removed && !keptFolder)
        tellFileSystemChanged(nullptr, nullptr);
}

// Compares addresses, not contents. The result also serves as index into `m_roots` and as the
// items' `fileSystemIndex`; -1 means the file system is not in the tree.
int32_t CFilesFoldersTreeCtrl::indexOf(const IFileSystem* fileSystem) const {
    for (size_t i = 0; i < m_fileSystems.size(); ++i) {
        if (m_fileSystems[i].fileSystem.get() == fileSystem)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t CFilesFoldersTreeCtrl::favoritesIndex() const {
    return m_favorites ? indexOf(m_favorites.get()) : -1;
}

// A file system without the remote interface never counts as disconnected, so local ones are
// listed directly.
bool CFilesFoldersTreeCtrl::isDisconnectedRemote(IFileSystem* fileSystem) const {
    auto* remote = peru::query<peru::IRemoteFileSystem>(fileSystem);
    return remote && !remote->isConnected();
}

void CFilesFoldersTreeCtrl::addFileSystem(const String& name, const P<IFileSystem>& fileSystem,
                                          const P<IIconFactory>& iconFactory, bool atFront) {
    fileSystem->addVolumeListener(m_volumeBridge.get());
    SFileSystemEntry entry{name, fileSystem, iconFactory};
    if (atFront && !m_fileSystems.empty())
        m_fileSystems.insert(m_fileSystems.begin(), entry);
    else
        m_fileSystems.push_back(entry);
    // Needed for more than the new item: inserting at the front moves each other file system up by
    // one, so the indexes kept in the old items no longer fit.
    rebuild();
}

void CFilesFoldersTreeCtrl::removeFileSystem(IFileSystem* fileSystem, IIconFactory* iconFactory) {
    const int32_t index = indexOf(fileSystem);
    if (index < 0)
        return;
    // Checked before anything is changed, so a wrong factory leaves the tree and the registration
    // as they were.
    if (m_fileSystems[index].iconFactory.get() != iconFactory)
        throw peru::CError(String(u"icon factory is invalid for this filesystem"));
    // Unregistered first: a report still on its way finds it gone.
    fileSystem->removeVolumeListener(m_volumeBridge.get());
    // The items go before the vector shrinks, because their indexes would point at the wrong entry
    // afterwards. Nothing is rebuilt here: the tree stays empty until the next `rebuild`, such as
    // the one in `addFileSystem`.
    DeleteAllItems();
    m_roots.clear();
    m_fileSystems.erase(m_fileSystems.begin() + index);
}

void CFilesFoldersTreeCtrl::removeAllFileSystems() {
    DeleteAllItems();
    m_roots.clear();
    for (const SFileSystemEntry& entry : m_fileSystems)
        entry.fileSystem->removeVolumeListener(m_volumeBridge.get());
    m_fileSystems.clear();
    m_favorites = nullptr;
    // Null tells the listeners that there is no file system any more, the same signal as for a
    // selected folder lost with its volume.
    tellFileSystemChanged(nullptr, nullptr);
}

void CFilesFoldersTreeCtrl::addFavoritesFileSystem(const String& name,
                                                   const P<peru::IValueStore>& store) {
    // Earlier favorites go first, so that they are not among the file systems collected below for
    // the new one.
    removeFavoritesFileSystem();
    P<peru::IArray> real;
    peru::newArray(real);
    for (const SFileSystemEntry& entry : m_fileSystems)
        real->add(entry.fileSystem.get());
    m_favorites = peru::newObject<peru::CFavoritesFileSystem>(real.get(), store);
    // Put at the front, the favorites get index 0 and the others move up by one.
    addFileSystem(name, P<IFileSystem>(m_favorites.get()), peru::getIconFactory(), true);
}

void CFilesFoldersTreeCtrl::removeFavoritesFileSystem() {
    if (m_favorites) {
        // Must name the same factory as `addFavoritesFileSystem` did, or `removeFileSystem`
        // throws. `m_favorites` is cleared only afterwards, as it supplies the pointer for the
        // call.
        removeFileSystem(m_favorites.get(), peru::getIconFactory().get());
        m_favorites = nullptr;
    }
}

void CFilesFoldersTreeCtrl::addListener(IFilesFoldersTreeCtrlListener* listener) {
    // The listener is not owned and has to be removed before it goes. One added twice is told
    // twice.
    m_listeners.push_back(listener);
}

void CFilesFoldersTreeCtrl::removeListener(IFilesFoldersTreeCtrlListener* listener) {
    // Removes one registration at most; an unknown listener is ignored.
    auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found != m_listeners.end())
        m_listeners.erase(found);
}

CFilesFoldersTreeCtrl::CItemData*
CFilesFoldersTreeCtrl::getItemData(const wxTreeItemId& item) const {
    // Null for the hidden root, except when a lone file system is shown without an item of its
    // own. Callers must test both the item and the result.
    return static_cast<CItemData*>(GetItemData(item));
}

// ---- Building and listing ----

void CFilesFoldersTreeCtrl::rebuild() {
    // Deletes the items' data too, so any `wxTreeItemId` or `CItemData` pointer from before this
    // call is stale.
    DeleteAllItems();
    m_roots.clear();
    wxTreeItemId root = AddRoot(wxString());
    populate(root);
    wxTreeItemIdValue cookie;
    wxTreeItemId first = GetFirstChild(root, cookie);
    // Expanding raises the expanding event, and `onItemExpanding` then lists the item if it is
    // still unpopulated.
    if (first.IsOk())
        Expand(first);
}

void CFilesFoldersTreeCtrl::populate(const wxTreeItemId& item) {
    CTreeBusyCursor busy(&m_busyCursor);
    CItemData* data = getItemData(item);
    // An item without data is the hidden root, from which the whole top of the tree is made.
    if (!data) {
        populateHiddenRoot(item);
        return;
    }
    int added;
    // Without a URI the item stands for a file system and gets its root objects; with one it is a
    // folder and gets its sub-folders.
    if (!data->uri) {
        int32_t counter = 0;
        added = listRoots(data->fileSystemIndex, item, counter);
    } else {
        added = listFolder(item, data);
    }
    // An item may have promised children it turns out not to have, so an empty listing takes its
    // expand button away.
    if (added > 0)
        SortChildren(item);
    else
        SetItemHasChildren(item, false);
    if (m_checkBoxes)
        giveChildrenCheckStates(item);
    // Set even when nothing was found or the listing failed, so that later expansions and searches
    // do not read the folder again.
    data->populated = true;
}

void CFilesFoldersTreeCtrl::populateHiddenRoot(const wxTreeItemId& root) {
    m_roots.clear();
    int32_t counter = 0;
    // A lone file system may be shown without an item of its own; its root objects then lie
    // directly below the hidden root. With none or several, each gets an item.
    if (m_fileSystems.size() != 1 || m_showFileSystemRoots) {
        wxTreeItemId online;
        if (hasRemoteFileSystem()) {
            const int image = getIconImageIndex(
                -1, peru::getIconFactory()->getStandardIconURI(kOnlineIcon).get(), -1);
            // Index -1 marks an item that belongs to no file system. The handlers and
            // `selectFirstRoot` test for it before they index `m_fileSystems`.
            auto* data = new CItemData(-1, nullptr);
            data->populated = true;
            online = AppendItem(root,
                                wxutil::localizeWx(u"common.wx.dialogs.CFilesFoldersTreeCtrl."
                                                   u"onlinefilesystem",
                                                   u"Online"),
                                image, image, data);
            SetItemHasChildren(online);
            SetItemBold(online);
        }
        for (size_t i = 0; i < m_fileSystems.size(); ++i) {
            const SFileSystemEntry& entry = m_fileSystems[i];
            const bool remote = peru::query<peru::IRemoteFileSystem>(entry.fileSystem.get());
            P<IURI> iconURI = peru::query<IURI>(entry.fileSystem->getIcon().get());
            // A missing or unloadable icon falls back to image 0 here, whereas the items made by
            // `addItem` pass -1 as the default.
            const int image = iconURI ? getIconImageIndex(int32_t(i), iconURI.get(), 0) : 0;
            auto* data = new CItemData(int32_t(i), nullptr);
            data->populated = true;
            data->fileChild = false;
            data->name = entry.name;
            // `online` is valid whenever `remote` is true, since `hasRemoteFileSystem` made the
            // same query over the same vector.
            wxTreeItemId item = AppendItem(remote ? online : root, wxutil::toWxString(entry.name),
                                           image, image, data);
            SetItemHasChildren(item);
            // A disconnected remote file system is not read, but keeps its expand button;
            // expanding it makes `onItemExpanding` connect it.
            if (!isDisconnectedRemote(entry.fileSystem.get())) {
                listRoots(int32_t(i), item, counter);
                Expand(item);
            }
            SortChildren(item);
            // One push for each file system, in order, so that `m_roots[i]` is the item of
            // `m_fileSystems[i]`, also for those below the online item.
            m_roots.push_back(item);
            if (!remote)
                SetItemBold(item);
        }
        if (online.IsOk())
            Expand(online);
    } else {
        if (!isDisconnectedRemote(m_fileSystems[0].fileSystem.get()))
            listRoots(0, root, counter);
        auto* data = new CItemData(0, nullptr);
        data->populated = true;
        data->fileChild = false;
        // The hidden root now stands for the file system itself, so searches starting from
        // `m_roots[0]` find data that is marked as populated.
        SetItemData(root, data);
        m_roots.push_back(root);
    }
    if (counter != 0)
        SortChildren(root);
}

// Returns how many items were added. `counter` runs on over the calls of one build: if the first
// file system gives orders 0 to 2, the next starts at 3.
int CFilesFoldersTreeCtrl::listRoots(int32_t index, const wxTreeItemId& parent, int32_t& counter) {
    if (index < 0 || size_t(index) >= m_fileSystems.size())
        return 0;
    IFileSystem* fileSystem = m_fileSystems[index].fileSystem.get();
    int added = 0;
    try {
        P<peru::IConstArray> uris = fileSystem->getRootObjects();
        for (int32_t i = 0; uris && i < uris->getCount(); ++i) {
            // One handler for each root object: one that cannot be read is logged and the others
            // are still listed.
            try {
                const IURI* uri = peru::cast<IURI>(const_cast<peru::IBase*>(uris->get(i)));
                P<IFileObject> object = fileSystem->getFileObject(uri);
                if (!object)
                    continue;
                // The counter advances even if `addItem` throws. The gap does no harm, as orders
                // are only compared.
                addItem(index, object.get(), counter++, parent);
                ++added;
            } catch (const peru::CException& error) {
                peru::logException(kFolderTreeLogComponent, error);
            }
        }
    } catch (const peru::CException& error) {
        peru::logException(kFolderTreeLogComponent, error);
    }
    return added;
}

int CFilesFoldersTreeCtrl::listFolder(const wxTreeItemId& item, CItemData* data) {
    IFileSystem* fileSystem = m_fileSystems[data->fileSystemIndex].fileSystem.get();
    // Keeps a reference of its own, so the URI does not depend on the item data while the cursor
    // is made.
    P<IURI> folder = data->uri;
    const int32_t index = data->fileSystemIndex;
    int added = 0;
    P<peru::IFileObjectCursor> cursor;
    try {
        cursor = fileSystem->createShellFolderCursor(folder.get());
    } catch (const peru::CException& error) {
        peru::logException(kFolderTreeLogComponent, error);
        // Reported as an empty folder, so `populate` takes the expand button away.
        return 0;
    }
    int32_t order = 0;
    while (cursor) {
        try {
            if (!cursor->moveToNext())
                break;
        } catch (const peru::CException& error) {
            // A cursor that cannot move on has nothing more to give.
            peru::logException(kFolderTreeLogComponent, error);
            break;
        }
        try {
            // Files are passed over before a file object is made for them.
            if (!cursor->isFolder())
                continue;
            P<IFileObject> object = cursor->getFileObject();
            // The object has the last word: only folders that can lead to further file system
            // entries become items.
            if (!object || !object->isFolder() || !object->isFileSystemAncestor())
                continue;
            addItem(index, object.get(), order++, item);
            ++added;
        } catch (const peru::CException& error) {
            // The cursor has already moved past this entry, so going on cannot read it again and
            // the loop still ends.
            peru::logException(kFolderTreeLogComponent, error);
        }
    }
    return added;
}

wxTreeItemId CFilesFoldersTreeCtrl::addItem(int32_t index, IFileObject* object, int32_t order,
                                            const wxTreeItemId& parent) {
    const String name = object->getDisplayName();
    P<IURI> openIcon = object->getIconURI(true);
    P<IURI> closedIcon = object->getIconURI(false);
    // An object that names no icon gets image 0; one whose icon cannot be loaded gets -1, which is
    // no image.
    const int selectedImage = openIcon ? getIconImageIndex(index, openIcon.get(), -1) : 0;
    const int normalImage = closedIcon ? getIconImageIndex(index, closedIcon.get(), -1) : 0;
    auto* data = new CItemData(index, object->getURI());
    data->order = order;
    data->name = name;
    const bool hasChildren = object->hasSubFolders();
    // A folder without sub-folders counts as populated, so neither expanding nor searching reads
    // it.
    data->populated = !hasChildren;
    CItemData* parentData = getItemData(parent);
    // True only when item and parent both have file URIs. `OnCompareItems` sorts such items by
    // name and leaves the others in the order they were listed.
    data->fileChild =
        isLocalFolderURI(data->uri.get()) && parentData && isLocalFolderURI(parentData->uri.get());
    // The tree owns `data` from here on. The closed icon is the normal image and the open one
    // shows while the item is selected.
    wxTreeItemId item =
        AppendItem(parent, wxutil::toWxString(name), normalImage, selectedImage, data);
    SetItemHasChildren(item, hasChildren);
    if (m_checkBoxes)
        showCheckState(item, data);
    return item;
}

// ---- Icons ----

int CFilesFoldersTreeCtrl::getIconImageIndex(int32_t index, const IURI* iconURI, int defaultIndex) {
    // The cache is keyed by the icon's URI alone, so file systems naming the same icon share one
    // image. It outlasts `rebuild`, because the image list is not emptied.
    const std::string key = peru::win32::toUTF8Bytes(iconURI->getDescription());
    auto cached = m_iconCache.find(key);
    if (cached != m_iconCache.end())
        return cached->second;
    // Index -1, used for the online item, takes the general icon factory.
    IIconFactory* factory = index < 0 || size_t(index) >= m_fileSystems.size()
                                ? peru::getIconFactory().get()
                                : m_fileSystems[index].iconFactory.get();
    P<peru::IIcon> icon = loadIconOrStandard(factory, iconURI);
    // The default is not cached, so the next item with this icon tries to load it again.
    if (!icon)
        return defaultIndex;
    // Throws for an icon without pixels; `listRoots` and `listFolder` then log the entry and go on
    // without it.
    const int image = m_images->Add(drawTreeIcon(icon.get()));
    if (image < 0)
        throw peru::CError(String(u"the icon could not be added to the tree's images"));
    m_iconCache.emplace(key, image);
    return image;
}

P<peru::IIcon> CFilesFoldersTreeCtrl::loadIconOrStandard(IIconFactory* factory,
                                                         const IURI* iconURI) {
    try {
        // A null icon is returned as it is. Only an exception, of whatever kind, leads on to the
        // standard icon.
        return factory->loadIcon(iconURI);
    } catch (const peru::CException& error) {
        peru::logException(kFolderTreeLogComponent, error);
    } catch (const std::exception& error) {
        peru::logException(kFolderTreeLogComponent,
                           peru::CError(String::fromUTF8(error.what(), -1)));
    } catch (...) {
        peru::logError(kFolderTreeLogComponent,
                       String(u"Error in 'CFilesFoldersTreeCtrl::getIconImageIndex' (") +
                           iconURI->getDescription() + u")");
    }
    try {
        P<IURI> standard = peru::getIconFactory()->getStandardIconURI(kFallbackIcon);
        // The standard URI comes from the general factory, but the file system's own factory loads
        // it.
        return standard ? factory->loadIcon(standard.get()) : nullptr;
    } catch (const peru::CException& error) {
        // Neither icon can be made: the item shows none.
        peru::logException(kFolderTreeLogComponent, error);
        return nullptr;
    }
}

// ---- Sorting ----

int CFilesFoldersTreeCtrl::OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) {
    const CItemData* a = getItemData(first);
    const CItemData* b = getItemData(second);
    // An item without data sorts before one with data, and two without are equal.
    if (!a || !b)
        return (a ? 1 : 0) - (b ? 1 : 0);
    // Items that are not plain sub-folders of a local folder come first as a group, whatever their
    // names.
    if (a->fileChild != b->fileChild)
        return a->fileChild ? 1 : -1;
    if (!a->fileChild)
        return a->order < b->order ? -1 : (a->order > b->order ? 1 : 0);
    // Runs of digits compare as numbers, so "part2" comes before "part10".
    return peru::CNumericBasedStringComparer::getDefault()->compare(a->name, b->name);
}

// ---- Finding ----

bool CFilesFoldersTreeCtrl::selectURI(const IURI* uri) {
    wxTreeItemId item = findItem(uri);
    if (!item.IsOk())
        return false;
    // Raises the selection event, so listeners hear of the folder after the usual delay, not
    // before this returns.
    SelectItem(item);
    return true;
}

bool CFilesFoldersTreeCtrl::expandToURI(const IURI* uri) {
    wxTreeItemId item = findItem(uri);
    if (!item.IsOk())
        return false;
    // Lists the folder if need be and leaves the selection alone.
    Expand(item);
    return true;
}

wxTreeItemId CFilesFoldersTreeCtrl::findItem(const IURI* uri) {
    if (!uri)
        return wxTreeItemId();
    // Both sides of the search use the folder form, so a URI given without its closing slash is
    // found too.
    P<IURI> target = folderFormOf(uri);
    const int32_t favorites = favoritesIndex();
    // The top items are those of the file systems, in their order.
    for (size_t i = 0; i < m_roots.size() && i < m_fileSystems.size(); ++i) {
        // Favorites are passed over so that a folder is found at its own place in the tree, not
        // below a favorite.
        if (int32_t(i) == favorites || !m_fileSystems[i].fileSystem->isURISupported(target.get()))
            continue;
        wxTreeItemId found = searchBelow(m_roots[i], target.get());
        if (found.IsOk())
            return found;
    }
    return wxTreeItemId();
}

// Searches depth first and lists folders on the way, so the target need not be in the tree yet.
// For "/home/ann/", "/home/" is entered as its path begins the target's, while "/var/" is left
// unread.
wxTreeItemId CFilesFoldersTreeCtrl::searchBelow(const wxTreeItemId& item, const IURI* target) {
    CItemData* data = getItemData(item);
    if (data && data->uri) {
        const String itemPath = folderPathOf(data->uri.get());
        const String targetPath = folderPathOf(target);
        if (itemPath == targetPath)
            return item;
        // Portable devices hold only their own folders.
        const bool device = data->uri->getScheme()->compareIgnoreCase(u"wpd") == 0 ||
                            data->uri->getScheme()->compareIgnoreCase(u"wmd") == 0;
        // Two devices can hold equal paths, so a different authority rules out the whole branch.
        if (device && data->uri->getAuthority() != target->getAuthority())
            return wxTreeItemId();
        const bool below = targetPath->compare(itemPath.get(), 0, itemPath->getLength()) == 0;
        // A shell item's path says nothing about the file folders below it, so for a file target
        // the branch is searched although the paths do not match.
        const bool shellHoldsFiles = target->isScheme(u"file") && data->uri->isScheme(u"shellid");
        if (!below && !shellHoldsFiles)
            return wxTreeItemId();
    }
    if (data && !data->populated) {
        // All windows are disabled while the folder is read, so no input can change the tree in
        // the middle of the search.
        wxWindowDisabler disabler;
        populate(item);
    }
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
         child = GetNextChild(item, cookie)) {
        wxTreeItemId found = searchBelow(child, target);
        if (found.IsOk())
            return found;
    }
    return wxTreeItemId();
}

void CFilesFoldersTreeCtrl::selectFirstRoot() {
    wxTreeItemId root = GetRootItem();
    if (!root.IsOk())
        return;
    const int32_t favorites = favoritesIndex();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk();
         child = GetNextChild(root, cookie)) {
        const CItemData* data = getItemData(child);
        // Passes over the favorites and the online item, whose index is -1. If nothing else is at
        // the top, the selection stays as it is.
        if (data && data->fileSystemIndex != favorites && data->fileSystemIndex >= 0) {
            Expand(child);
            SelectItem(child);
            return;
        }
    }
}

P<IURI> CFilesFoldersTreeCtrl::getSelectedURI(bool acceptVirtual) {
    wxTreeItemId selected = GetSelection();
    const CItemData* data = selected.IsOk() ? getItemData(selected) : nullptr;
    // File system items and the online item have no URI, so there is no folder to give.
    if (!data || !data->uri || data->fileSystemIndex < 0)
        return nullptr;
    P<IURI> uri = data->uri;
    if (uri->getScheme()->compareIgnoreCase(u"shellid") == 0) {
        try {
            // A shell item that stands for a real folder is given as its file URI. The test for
            // virtual URIs below then sees the converted form.
            if (P<IURI> converted = peru::win32::toFileURI(uri.get()))
                uri = converted;
        } catch (const peru::CException&) {
            // A virtual shell item keeps its own URI.
        }
    }
    if (!acceptVirtual && m_fileSystems[data->fileSystemIndex].fileSystem->isVirtualURI(uri.get()))
        return nullptr;
    // A copy, so the caller cannot change the URI kept in the item.
    return uri->clone();
}

bool CFilesFoldersTreeCtrl::hasRemoteFileSystem() {
    for (const SFileSystemEntry& entry : m_fileSystems) {
        if (peru::query<peru::IRemoteFileSystem>(entry.fileSystem.get()))
            return true;
    }
    return false;
}

// ---- Selection and expansion ----

void CFilesFoldersTreeCtrl::onSelectionChanged(wxTreeEvent&) {
    if (m_reselecting)
        return;
    // Listeners get an empty URI at once, so they do not take the previous folder for the selected
    // one during the delay.
    P<IURI> none = peru::makeURI(String(u""));
    tellFolderSelected(none.get());
    m_selectionTimer.Stop();
    m_selectionTimer.StartOnce(kSelectionDelayMs);
    // Begun only when no busy cursor is showing. The flag records that this tree began one, so
    // exactly one is ended, by the timer or the destructor.
    if (!m_timerShowsBusyCursor && !wxIsBusy()) {
        wxBeginBusyCursor(&m_busyCursor);
        m_timerShowsBusyCursor = true;
    }
}

void CFilesFoldersTreeCtrl::onSelectionTimer(wxTimerEvent&) {
    // Ended before publishing, so the cursor is restored even if publishing fails.
    if (m_timerShowsBusyCursor) {
        wxEndBusyCursor();
        m_timerShowsBusyCursor = false;
    }
    try {
        // An error is logged here, as nothing above an event handler would take it.
        publishSelection();
    } catch (const peru::CException& error) {
        peru::logException(kFolderTreeLogComponent, error);
    }
}

void CFilesFoldersTreeCtrl::publishPendingSelection() {
    // Without a running timer there is nothing unpublished. Otherwise the handler is run at once,
    // which also ends the busy cursor.
    if (!m_selectionTimer.IsRunning())
        return;
    // Stopped first, so the same selection is not published a second time when the delay ends.
    m_selectionTimer.Stop();
    wxTimerEvent event(m_selectionTimer);
    onSelectionTimer(event);
}

void CFilesFoldersTreeCtrl::publishSelection() {
    // The selection as it is now: the item selected 400 ms ago may be gone.
    wxTreeItemId item = GetSelection();
    CItemData* data = item.IsOk() ? getItemData(item) : nullptr;
    if (!data || data->fileSystemIndex < 0 || size_t(data->fileSystemIndex) >= m_fileSystems.size())
        return;
    // A copy, not a reference: it keeps the file system and its factory alive even if a listener
    // removes them from the tree.
    const SFileSystemEntry entry = m_fileSystems[data->fileSystemIndex];
    IFileSystem* real = entry.fileSystem.get();
    P<IFileSystem> behindFavorite;
    if (data->fileSystemIndex == favoritesIndex() && data->uri) {
        // A favorite belongs to the file system it points to, so that one's connection counts. It
        // may be null if none matches.
        behindFavorite = m_favorites->findFileSystem(data->uri.get());
        real = behindFavorite.get();
        const int32_t realIndex = indexOf(real);
        if (real && realIndex >= 0 && size_t(realIndex) < m_roots.size() &&
            isDisconnectedRemote(real))
            connectFileSystem(m_roots[realIndex], false);
    }
    // Still disconnected: nothing is published, and listeners keep the empty folder they got from
    // `onSelectionChanged`. Selecting a remote item does not connect it; expanding does.
    if (real && isDisconnectedRemote(real))
        return;
    if (!data->uri) {
        wxTreeItemIdValue cookie;
        wxTreeItemId first = ItemHasChildren(item) ? GetFirstChild(item, cookie) : wxTreeItemId();
        if (first.IsOk()) {
            // A file system item passes the selection on to its first child. That raises a new
            // selection event, and the child is published after a delay of its own.
            SelectItem(first);
        } else {
            P<IURI> none = peru::makeURI(String(u""));
            tellFolderSelected(none.get());
        }
        return;
    }
    // Everything is gathered first: a listener may change the tree, and
    // with it this item, while it is told.
    P<IURI> folder = folderFormOf(data->uri.get());
    // A checked folder counts with everything in it, so the list shows all
    // its entries checked. Selecting a folder always lists its sub-folders
    // into the tree.
    if (data->checkState == 1)
        fillEntries(data);
    // Taken after a checked folder's entries have been filled in, so the states include them.
    P<peru::IArray> states = selectionStatesOf(item);
    P<peru::IArray> path;
    peru::newArray(path);
    const wxTreeItemId root = GetRootItem();
    // Climbs from the item to just below the hidden root and inserts at the front, so the path
    // reads from the top down: Files, home, ann.
    for (wxTreeItemId at = item; at.IsOk() && at != root; at = GetItemParent(at)) {
        const CItemData* atData = getItemData(at);
        P<IURI> uri = atData && atData->uri ? atData->uri->clone() : peru::makeURI(String(u""));
        path->insert(0, peru::newObject<CQuickFileSystemNavigatorItem>(
                            wxutil::fromWxString(GetItemText(at)), entry.fileSystem,
                            entry.iconFactory, uri.get())
                            .get());
    }
    // Listeners learn the file system before the folder that belongs to it, then the check states
    // and last the path.
    tellFileSystemChanged(entry.fileSystem.get(), entry.iconFactory.get());
    tellFolderSelected(folder.get());
    tellSelectionStates(states.get());
    for (IFilesFoldersTreeCtrlListener* listener : std::vector(m_listeners))
        listener->navigatorPathChanged(path.get());
}

void CFilesFoldersTreeCtrl::onItemExpanding(wxTreeEvent& event) {
    wxTreeItemId item = event.GetItem();
    CItemData* data = item.IsOk() ? getItemData(item) : nullptr;
    // The online item has index -1 and its children are already there, so it simply expands.
    if (!data || data->fileSystemIndex < 0 || size_t(data->fileSystemIndex) >= m_fileSystems.size())
        return;
    IFileSystem* fileSystem = m_fileSystems[data->fileSystemIndex].fileSystem.get();
    if (isDisconnectedRemote(fileSystem)) {
        // Connecting takes the place of listing. `data` is not used again after the call.
        connectFileSystem(item, true);
        return;
    }
    if (data->fileSystemIndex == favoritesIndex() && data->uri) {
        P<IFileSystem> real = m_favorites->findFileSystem(data->uri.get());
        // A favorite cannot be listed while its real file system is disconnected. That one's top
        // item is connected instead, and the favorite is not listed by this event.
        if (real && isDisconnectedRemote(real.get())) {
            const int32_t realIndex = indexOf(real.get());
            if (realIndex >= 0 && size_t(realIndex) < m_roots.size())
                connectFileSystem(m_roots[realIndex], false);
            return;
        }
    }
    if (!data->populated) {
        // Disabling the windows takes the keyboard focus from wherever it
        // was; a volume's rebuild expands while the person types elsewhere,
        // so the focus goes back.
        CFocusKeeper focus;
        wxWindowDisabler disabler;
        populate(item);
    }
}

// Bound for two events and does not call `Skip`, so their handling ends here and they do not
// travel on to parent windows.
void CFilesFoldersTreeCtrl::onIgnoredTreeEvent(wxTreeEvent&) {}

void CFilesFoldersTreeCtrl::tellFileSystemChanged(IFileSystem* fileSystem,
                                                  IIconFactory* iconFactory) {
    // Loops over a copy of the list, so a listener may add or remove listeners while it is told.
    // One removed during the loop is still told this time.
    for (IFilesFoldersTreeCtrlListener* listener : std::vector(m_listeners))
        listener->fileSystemChanged(fileSystem, iconFactory);
}

void CFilesFoldersTreeCtrl::tellFolderSelected(IURI* uri) {
    for (IFilesFoldersTreeCtrlListener* listener : std::vector(m_listeners))
        listener->folderSelected(uri);
}

void CFilesFoldersTreeCtrl::tellSelectionStates(peru::IArray* states) {
    for (IFilesFoldersTreeCtrlListener* listener : std::vector(m_listeners))
        listener->selectionStatesChanged(states);
}

}  // namespace common::components::wx
