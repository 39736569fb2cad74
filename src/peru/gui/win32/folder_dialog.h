// peru/gui/win32/folder_dialog.h: `CFolderDialog`, the folder chooser over
// the stand-in's SHBrowseForFolderW, and its plain create function for the
// window system's factory.
#pragma once

#include "peru/gui/i_folder_dialog.h"
#include "peru/gui/win32/dialog_parent.h"
#include "peru/object.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Made with `newObject` or `createFolderDialog`; GUI thread only. Keeps the
/// last chosen folder as the next start. Raises nothing of its own.
class PERU_GUI_WIN32_EXPORT CFolderDialog : public CObject, public virtual IFolderDialog {
public:
    explicit CFolderDialog(const String& title) : m_title(title) {}

    void setParentWindow(IWindow* window) override { m_parent.set(window); }
    void setOwnedParentWindow(IWindow* window) override { m_parent.setOwned(window); }
    P<IWindow> getParentWindow() override { return m_parent.get(); }
    void setTitle(const String& title) override { m_title = title; }
    String getTitle() override { return m_title; }
    void setFolder(const IURI* folder) override;
    P<IURI> getFolder() override { return m_folder; }
    bool show() override;

private:
    static int browseCallback(win32ui::HWND window, win32ui::UINT message, win32ui::LPARAM lParam,
                              win32ui::LPARAM data);

    CDialogParent m_parent;
    String m_title;
    P<IURI> m_folder;
};

/// A new folder dialog, as the window system's factory makes it.
PERU_GUI_WIN32_EXPORT P<IFolderDialog> createFolderDialog(const String& title);

}  // namespace peru::gui::win32
