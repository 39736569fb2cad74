// common/components/wx/files_folders_list_ctrl_thread.h: the detached thread
// that walks one folder for the file list, so that the GUI thread never
// reads a folder.
#pragma once

#include <cstdint>

#include <wx/thread.h>

#include "common/components/wx/files_folders_list_ctrl_thread_listener_bridge.h"
#include "common_components_wx_export.h"
#include "peru/i_file_system.h"
#include "peru/i_uri.h"
#include "peru/p.h"

namespace common::components::wx {

/// Made by the list for each fill, then `Create`d and `Run`; detached, it
/// deletes itself when its walk ends. The list cancels it with `Delete`,
/// which it notices before the walk, before each entry and after building
/// each entry. It touches only its own fields, the cursor and the
/// listener's operations through the shared bridge (never a window, never
/// the list itself, which may be gone); errors go to the listener.
class COMMON_COMPONENTS_WX_EXPORT CFilesFoldersListCtrlThread : public wxThread {
public:
    /// `fileSystem` may be null (the fetch is then cancelled at once).
    CFilesFoldersListCtrlThread(const peru::P<CFilesFoldersListCtrlThreadListenerBridge>& listener,
                                const peru::P<peru::IFileSystem>& fileSystem,
                                const peru::IURI* folder, bool includeFolders, int64_t generation);

protected:
    ExitCode Entry() override;

private:
    /// Walks the folder, reporting each kept entry and the end.
    void walk();
    peru::P<CFilesFoldersListCtrlThreadItem> makeItem(peru::IFileObjectCursor* cursor, bool& keep);

    bool m_includeFolders;
    peru::P<CFilesFoldersListCtrlThreadListenerBridge> m_listener;
    peru::P<peru::IURI> m_folder;
    peru::P<peru::IFileSystem> m_fileSystem;
    int64_t m_generation;
};

}  // namespace common::components::wx
