// common/components/wx/i_files_folders_tree_ctrl_listener.h: what the folder
// tree tells the file list, the quick navigator and the dialog.
#pragma once

#include <cstdint>

#include "common/components/wx/i_files_folders_ctrl_listener_base.h"

namespace peru {
class IArray;
class IFileSystem;
class IIconFactory;
class IURI;
}  // namespace peru

namespace common::components::wx {

/// Implemented by the file list, the navigator panel and the dialog; called
/// on the GUI thread in registration order. Operations a listener does not
/// need do nothing (and `allowContextMenu` answers true).
class COMMON_COMPONENTS_WX_EXPORT IFilesFoldersTreeCtrlListener
    : public IFilesFoldersCtrlListenerBase {
public:
    /// The current file system and its icon factory; both null when none
    /// is current (the list empties).
    virtual void fileSystemChanged(peru::IFileSystem* fileSystem,
                                   peru::IIconFactory* iconFactory) = 0;
    /// The current folder in folder form; an empty URI while none is.
    virtual void folderSelected(peru::IURI* uri) = 0;
    /// The check states of the current folder's entries
    /// (`CItemUriSelectionState` elements).
    virtual void selectionStatesChanged(peru::IArray* states) = 0;
    /// The path from the top item down to the current folder
    /// (`CQuickFileSystemNavigatorItem` elements).
    virtual void navigatorPathChanged(peru::IArray* path) = 0;
    /// Whether the tree may open its context menu at the client point (x,
    /// y) over the item of `uri` (null: no item); every listener must agree.
    virtual bool allowContextMenu(int32_t x, int32_t y, peru::IURI* uri) = 0;
};

}  // namespace common::components::wx
