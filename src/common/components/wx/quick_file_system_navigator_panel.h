// common/components/wx/quick_file_system_navigator_panel.h: the quick
// navigator as the dialog and the folder tree see it: the strip, and in its
// place, after a click outside the buttons, a box for a typed path.
#pragma once

#include <vector>

#include <wx/panel.h>

#include "common/components/wx/i_files_folders_tree_ctrl_listener.h"
#include "common/components/wx/i_quick_file_system_navigator_panel_listener.h"
#include "common_components_wx_export.h"
#include "peru/i_uri.h"
#include "peru/p.h"

class wxTextCtrl;

namespace common::components::wx {

class CQuickFileSystemNavigatorWindow;

/// Made by the dialog, which registers the tree as its listener (not owned,
/// in registration order) and the panel with the tree. GUI thread only;
/// raises nothing (a typed path that names nothing keeps the box open).
/// Typed paths are local POSIX paths or "file" URIs.
class COMMON_COMPONENTS_WX_EXPORT CQuickFileSystemNavigatorPanel
    : public wxPanel,
      public IFilesFoldersTreeCtrlListener,
      public IQuickFileSystemNavigatorPanelListener {
public:
    CQuickFileSystemNavigatorPanel(wxWindow* parent, wxWindowID id);
    ~CQuickFileSystemNavigatorPanel() override;

    void addListener(IQuickFileSystemNavigatorPanelListener* listener);
    void removeListener(IQuickFileSystemNavigatorPanelListener* listener);
    CQuickFileSystemNavigatorWindow* getStrip() const { return m_window; }
    wxTextCtrl* getPathText() const { return m_pathText; }

    /// The existing file or folder a typed text names: a "file" (or
    /// "wia", "wpd", "wmd") URI, else an absolute local path; null when it
    /// names nothing.
    static peru::P<peru::IURI> resolveTypedPath(const wxString& text);

    // The folder tree's reports.
    void fileSystemChanged(peru::IFileSystem* fileSystem, peru::IIconFactory* iconFactory) override;
    void folderSelected(peru::IURI*) override {}
    void selectionStatesChanged(peru::IArray*) override {}
    void navigatorPathChanged(peru::IArray* path) override;
    bool allowContextMenu(int32_t, int32_t, peru::IURI*) override { return true; }

    // The strip's reports.
    void navigate(peru::IFileSystem*, peru::IIconFactory*, peru::IURI*) override {}
    /// Shows the current folder's path in the box, selected.
    void editRequested() override;

private:
    void leaveEditMode();
    void onPathEnter(wxCommandEvent& event);
    void onPathKeyDown(wxKeyEvent& event);
    void onPathKillFocus(wxFocusEvent& event);

    CQuickFileSystemNavigatorWindow* m_window;
    wxTextCtrl* m_pathText;
    std::vector<IQuickFileSystemNavigatorPanelListener*> m_listeners;
};

}  // namespace common::components::wx
