// common/components/wx/i_files_folders_list_ctrl_listener.h: what the file
// list tells the folder tree and the dialog.
#pragma once

#include <cstdint>

#include "common/components/wx/i_files_folders_ctrl_listener_base.h"

namespace peru {
class IArray;
class IURI;
}  // namespace peru

namespace common::components::wx {

/// Implemented by the folder tree and the dialog; called on the GUI thread
/// in registration order.
class COMMON_COMPONENTS_WX_EXPORT IFilesFoldersListCtrlListener
    : public IFilesFoldersCtrlListenerBase {
public:
    /// The list shows another folder: the user opened one in it or went up.
    virtual void folderEntered(peru::IURI* uri) = 0;
    /// An entry was selected (state 0), its check mark toggled (state: the
    /// new check state) or it was renamed (state 1, the new URI).
    virtual void entrySelected(int32_t state, peru::IURI* uri) = 0;
    virtual void folderCreated(peru::IURI* uri) = 0;
    virtual void entryRenamed(peru::IURI* oldUri, peru::IURI* newUri) = 0;
    /// A file (not a folder) was activated.
    virtual void fileOpened(peru::IURI* uri) = 0;
    /// Whether the list may open its context menu at the client point (x,
    /// y) over the selected entries (`IURI` elements); every listener must
    /// agree.
    virtual bool allowContextMenu(int32_t x, int32_t y, peru::IArray* selected) = 0;
};

}  // namespace common::components::wx
