// peru/gui/win32/dialog_factories.h: the factories of the file dialog, the
// folder dialog and the message box, which the window system registers.
#pragma once

#include "peru/gui/i_file_dialog_factory.h"
#include "peru/gui/i_folder_dialog_factory.h"
#include "peru/gui/i_message_box_factory.h"
#include "peru/object.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

// Made with `newObject`; GUI thread only; no state. Until the dialogs are
// joined to the table every operation raises `CMethodNotImplementedError`.

/// "peru.gui.FileDialogFactory"
class PERU_GUI_WIN32_EXPORT CFileDialogFactory : public CObject, public virtual IFileDialogFactory {
public:
    P<IFileDialog> create(int32_t mode, int32_t flags, IURI* file, const String& defaultExtension,
                          IURI* folder) override;
};

/// "peru.gui.FolderDialogFactory"
class PERU_GUI_WIN32_EXPORT CFolderDialogFactory : public CObject,
                                                   public virtual IFolderDialogFactory {
public:
    P<IFolderDialog> create(const String& title) override;
};

/// "peru.gui.MessageBoxFactory"
class PERU_GUI_WIN32_EXPORT CMessageBoxFactory : public CObject, public virtual IMessageBoxFactory {
public:
    P<IMessageBox> create(const String& caption, const String& text, int32_t icon,
                          int32_t buttons) override;
    int32_t show(IWindow* owner, const String& caption, const String& text, int32_t icon,
                 int32_t buttons) override;
};

}  // namespace peru::gui::win32
