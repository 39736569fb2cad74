// common/components/wx/files_folders_tree_ctrl.h: the folder tree of the
// file and folder dialog: one top item per file system (remote ones under
// "Online"), folders listed on first expansion, the selection published to
// the listeners 400 ms after the last change, and a rebuild when a volume
// comes or goes. The context menu, the double click, remote connections and
// the reactions to the list and the navigator are in
// files_folders_tree_ctrl_commands.cpp; the check boxes in
// files_folders_tree_ctrl_check_marks.cpp.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/cursor.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include "common/components/wx/i_files_folders_list_ctrl_listener.h"
#include "common/components/wx/i_files_folders_tree_ctrl_listener.h"
#include "common/components/wx/i_quick_file_system_navigator_panel_listener.h"
#include "common_components_wx_export.h"
#include "peru/favorites_file_system.h"
#include "peru/i_array.h"
#include "peru/i_file_system.h"
#include "peru/i_icon_factory.h"
#include "peru/i_value_store.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

class wxImageList;
class wxMenu;

namespace common::components::wx {

/// A `wxTreeCtrl` made by the dialog, which adds the file systems and
/// registers the listeners (not owned, called in registration order). GUI
/// thread only; the file systems may report volume changes from any thread
/// (they are posted to the tree). Folder listing errors and icon errors are
/// logged under "common_wx_filedialog" and never raised; `removeFileSystem`
/// raises `peru::CError` for a wrong icon factory. With check boxes on, the
/// tree is a picker of several folders and files that it shares with the
/// file list: a checked folder counts with everything in it, and each item
/// remembers the entries checked directly inside its folder.
class COMMON_COMPONENTS_WX_EXPORT CFilesFoldersTreeCtrl
    : public wxTreeCtrl,
      public IFilesFoldersListCtrlListener,
      public IQuickFileSystemNavigatorPanelListener {
public:
    /// Per-item data, owned by the tree item.
    class CItemData : public wxTreeItemData {
    public:
        CItemData(int32_t fileSystemIndex, const peru::P<peru::IURI>& uri);

        /// Into the file-system list; -1 for the "Online" item.
        int32_t fileSystemIndex;
        /// The folder; null for top items, "Online" and the hidden root.
        peru::P<peru::IURI> uri;
        /// The checked entries of the folder (`IURI`), for the check marks.
        peru::P<peru::IArray> checkedEntries;
        /// The children have been listed (or there is nothing to list).
        bool populated = false;
        peru::String name;
        /// The item and its parent are both local folders: sorts by name.
        bool fileChild = true;
        /// The position at which the item was listed among its siblings.
        int32_t order = -1;
        /// 0 unchecked, 1 checked, 2 partly checked.
        int32_t checkState = 0;
    };

    class CFileSystemVolumeListenerBridge;
    class CRenameItemCommandEvent;

    CFilesFoldersTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0,
                          const wxValidator& validator = wxDefaultValidator,
                          const wxString& name = wxTreeCtrlNameStr);
    ~CFilesFoldersTreeCtrl() override;

    /// Post the volume events to the tree (any thread).
    virtual void postVolumeAdded(peru::IFileSystem* fileSystem);
    virtual void postVolumeRemoved(peru::IFileSystem* fileSystem);
    /// Right button: selects the item hit and, when every listener allows,
    /// offers to add the folder to the favourites or remove it from them.
    virtual void showContextMenu(wxMouseEvent& event);
    /// Connects a remote file system that is not connected and expands a
    /// collapsed folder.
    virtual void onLeftDoubleClick(wxMouseEvent& event);
    /// Rebuild keeping the selection (events of file systems no longer
    /// shown are ignored); after a removal the listeners also learn that no
    /// file system is current.
    virtual void onVolumeAdded(wxCommandEvent& event);
    virtual void onVolumeRemoved(wxCommandEvent& event);

    /// Adds a file system (at the front with `atFront`) and rebuilds.
    void addFileSystem(const peru::String& name, const peru::P<peru::IFileSystem>& fileSystem,
                       const peru::P<peru::IIconFactory>& iconFactory, bool atFront);
    /// Removes a file system and empties the tree until the next rebuild;
    /// nothing for one never added.
    void removeFileSystem(peru::IFileSystem* fileSystem, peru::IIconFactory* iconFactory);
    void removeAllFileSystems();
    /// Shows the favourites kept in `store` at the front, over the file
    /// systems added so far.
    void addFavoritesFileSystem(const peru::String& name, const peru::P<peru::IValueStore>& store);
    void removeFavoritesFileSystem();
    /// Takes effect at the next rebuild.
    void setShowFileSystemRoots(bool show) { m_showFileSystemRoots = show; }

    void addListener(IFilesFoldersTreeCtrlListener* listener);
    void removeListener(IFilesFoldersTreeCtrlListener* listener);

    /// Finds the folder (with or without its final "/", case-sensitive,
    /// never among the favourites), listing folders on the way, and selects
    /// or expands it; false when it is not found.
    bool selectURI(const peru::IURI* uri);
    /// Publishes at once a selection that still waits for the selection
    /// timer; nothing when none waits.
    void publishPendingSelection();
    bool expandToURI(const peru::IURI* uri);
    /// Expands and selects the first top item that is neither the
    /// favourites nor "Online".
    void selectFirstRoot();
    /// The selected folder ("shellid" URIs in their "file" form); null when
    /// none is selected, and for a virtual one unless `acceptVirtual`.
    peru::P<peru::IURI> getSelectedURI(bool acceptVirtual);
    bool hasRemoteFileSystem();
    /// Connects the remote file system of the item when it is not
    /// connected, then lists the item again (and expands it with `expand`).
    /// A refusal changes nothing; an error is shown in a message box.
    void connectFileSystem(const wxTreeItemId& item, bool expand);

    /// Check boxes in front of every folder that is no virtual folder.
    /// Items that exist already get their box when their state changes.
    void setCheckBoxes(bool on);
    bool hasCheckBoxes() const { return m_checkBoxes; }
    /// A new array (`IURI`): the checked folders, then the checked files of
    /// partly checked folders, in tree order.
    peru::P<peru::IArray> getCheckedURIs();
    /// Checks the folder of each `IURI` element; elements the tree cannot
    /// find (favourites among them) are skipped.
    void setCheckedURIs(peru::IArray* uris);
    /// Unchecks every folder and entry, and tells the listeners.
    void uncheckAll();
    const peru::P<peru::CFavoritesFileSystem>& getFavorites() const { return m_favorites; }

    // The file list's and the navigator's reports. The tree follows folders
    // entered, created and renamed in the list (a rename is posted and
    // handled from the event loop) and the check marks set there; reports
    // of URIs it has no item for are ignored.
    void folderEntered(peru::IURI* uri) override;
    void entrySelected(int32_t state, peru::IURI* uri) override;
    void folderCreated(peru::IURI* uri) override;
    void entryRenamed(peru::IURI* oldUri, peru::IURI* newUri) override;
    void fileOpened(peru::IURI* uri) override;
    bool allowContextMenu(int32_t x, int32_t y, peru::IArray* selected) override;
    void navigate(peru::IFileSystem* fileSystem, peru::IIconFactory* iconFactory,
                  peru::IURI* uri) override;
    void editRequested() override;

    /// Items without data first, then volumes, shell folders and
    /// favourites in listing order, then local folders by name with
    /// numbers by value.
    int OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) override;

    CItemData* getItemData(const wxTreeItemId& item) const;

protected:
    /// Shows the context menu at a client point and returns once it is
    /// closed; its command reaches the tree as a menu event.
    virtual void popUpMenu(wxMenu& menu, const wxPoint& at);
    /// A modal message box parented to the tree.
    virtual void showMessage(const wxString& message, const wxString& caption, long style);

private:
    struct SFileSystemEntry {
        peru::String name;
        peru::P<peru::IFileSystem> fileSystem;
        peru::P<peru::IIconFactory> iconFactory;
    };

    void rebuild();
    void populate(const wxTreeItemId& item);
    /// The hidden root's children: the file systems' top items or roots.
    void populateHiddenRoot(const wxTreeItemId& root);
    /// Lists the roots of file system `index` under `parent`; answers how
    /// many were added (`order` runs on from `counter`).
    int listRoots(int32_t index, const wxTreeItemId& parent, int32_t& counter);
    int listFolder(const wxTreeItemId& item, CItemData* data);
    wxTreeItemId addItem(int32_t index, peru::IFileObject* object, int32_t order,
                         const wxTreeItemId& parent);
    int getIconImageIndex(int32_t index, const peru::IURI* iconURI, int defaultIndex);
    peru::P<peru::IIcon> loadIconOrStandard(peru::IIconFactory* factory, const peru::IURI* iconURI);

    wxTreeItemId findItem(const peru::IURI* uri);
    wxTreeItemId searchBelow(const wxTreeItemId& item, const peru::IURI* target);

    void onSelectionChanged(wxTreeEvent& event);
    void onSelectionTimer(wxTimerEvent& event);
    void publishSelection();
    void onItemExpanding(wxTreeEvent& event);
    void onIgnoredTreeEvent(wxTreeEvent& event);
    void onVolumeChange(wxCommandEvent& event, bool removed);
    void tellFileSystemChanged(peru::IFileSystem* fileSystem, peru::IIconFactory* iconFactory);
    void tellFolderSelected(peru::IURI* uri);
    void tellSelectionStates(peru::IArray* states);

    // Commands.
    void bindCommandHandlers();
    void onAddToFavorites(wxCommandEvent& event);
    void onRemoveFromFavorites(wxCommandEvent& event);
    void onRenameItem(CRenameItemCommandEvent& event);
    /// The name under which the tree shows a file system; empty for one it
    /// does not show.
    peru::String nameOfFileSystem(const peru::IBase* fileSystem) const;

    // Check marks.
    bool isCheckable(const peru::IURI* uri);
    /// Shows the item's check state when it has a box.
    void showCheckState(const wxTreeItemId& item, const CItemData* data);
    /// After listing an item: its children take its check state.
    void giveChildrenCheckStates(const wxTreeItemId& item);
    /// The entries of the item's folder; a listing error ends the list.
    std::vector<peru::P<peru::IURI>> listEntries(const CItemData* data);
    void fillEntries(CItemData* data);
    bool allEntriesChecked(CItemData* data);
    void spreadDown(const wxTreeItemId& item);
    void resetSubTree(const wxTreeItemId& item);
    void spreadUp(wxTreeItemId item);
    void onStateImageClick(wxTreeEvent& event);
    void entryChecked(peru::IURI* uri);
    void entryUnchecked(peru::IURI* uri, bool withSubTree);
    /// The check states of the item's entries (`CItemUriSelectionState`),
    /// listing its sub-folders first when needed.
    peru::P<peru::IArray> selectionStatesOf(const wxTreeItemId& item);
    void collectChecked(const wxTreeItemId& item, peru::IArray* checked);

    /// The index of a file system in the list; -1 when absent.
    int32_t indexOf(const peru::IFileSystem* fileSystem) const;
    /// The favourites' index in the list; -1 without favourites.
    int32_t favoritesIndex() const;
    /// True for a remote file system that is not connected.
    bool isDisconnectedRemote(peru::IFileSystem* fileSystem) const;

    std::vector<SFileSystemEntry> m_fileSystems;
    std::unordered_map<std::string, int> m_iconCache;  // icon URI text -> image index
    wxImageList* m_images = nullptr;                   // owned by the control
    bool m_showFileSystemRoots = false;
    wxTimer m_selectionTimer;
    bool m_timerShowsBusyCursor = false;
    /// Set while a rebuild selects again the folder it showed: that is no
    /// new selection, so the listeners are not told.
    bool m_reselecting = false;
    peru::P<peru::CFavoritesFileSystem> m_favorites;
    peru::P<CFileSystemVolumeListenerBridge> m_volumeBridge;
    std::vector<wxTreeItemId> m_roots;
    wxCursor m_busyCursor;
    std::vector<IFilesFoldersTreeCtrlListener*> m_listeners;
    bool m_checkBoxes = false;
    wxImageList* m_stateImages = nullptr;  // owned by the control; null without boxes
};

/// A folder renamed in the file list, posted by the tree to itself so that
/// the tree follows it from the event loop. Holds copies of both URIs.
class COMMON_COMPONENTS_WX_EXPORT CFilesFoldersTreeCtrl::CRenameItemCommandEvent : public wxEvent {
public:
    /// Registered on first use.
    static wxEventType eventType();
    CRenameItemCommandEvent(const peru::IURI* oldURI, const peru::IURI* newURI);
    peru::P<peru::IURI> getOldURI() const { return m_oldURI; }
    peru::P<peru::IURI> getNewURI() const { return m_newURI; }
    wxEvent* Clone() const override;

private:
    peru::P<peru::IURI> m_oldURI;
    peru::P<peru::IURI> m_newURI;
};

/// Registered with each file system the tree shows; turns volume reports,
/// from any thread, into events posted to the tree. The tree detaches it
/// before it goes.
class COMMON_COMPONENTS_WX_EXPORT CFilesFoldersTreeCtrl::CFileSystemVolumeListenerBridge
    : public peru::CObject,
      public virtual peru::IFileSystemVolumeListener {
public:
    explicit CFileSystemVolumeListenerBridge(CFilesFoldersTreeCtrl* tree) : m_tree(tree) {}
    void detach();
    void volumeAdded(peru::IFileSystem* fileSystem, peru::IFileSystemVolume* volume) override;
    void volumeRemoved(peru::IFileSystem* fileSystem, peru::IFileSystemVolume* volume) override;

private:
    std::mutex m_lock;              // guards m_tree
    CFilesFoldersTreeCtrl* m_tree;  // null once detached
};

}  // namespace common::components::wx
