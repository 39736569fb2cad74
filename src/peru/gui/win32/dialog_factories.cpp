// peru/gui/win32/dialog_factories.cpp: the dialog factories, over the file
// dialog, folder dialog and message box of this window system.
#include "peru/gui/win32/dialog_factories.h"

#include "peru/gui/i_file_dialog.h"
#include "peru/gui/i_folder_dialog.h"
#include "peru/gui/i_message_box.h"
#include "peru/gui/win32/file_dialog.h"
#include "peru/gui/win32/folder_dialog.h"
#include "peru/gui/win32/message_box.h"

namespace peru::gui::win32 {

// Hands each request for a file dialog, folder dialog or message box to the matching free
// function, with the arguments in the same order and the result returned unchanged. Nothing is
// checked or caught here, so null arguments and failures are left to those functions. Unlike the
// message box `create`, `show` takes an owner window and returns a number instead of a dialog
// object.
P<IFileDialog> CFileDialogFactory::create(int32_t mode, int32_t flags, IURI* file,
                                          const String& defaultExtension, IURI* folder) {
    return createFileDialog(mode, flags, file, defaultExtension, folder);
}

P<IFolderDialog> CFolderDialogFactory::create(const String& title) {
    return createFolderDialog(title);
}

P<IMessageBox> CMessageBoxFactory::create(const String& caption, const String& text,
                                          int32_t icon, int32_t buttons) {
    return createMessageBox(caption, text, icon, buttons);
}

int32_t CMessageBoxFactory::show(IWindow* owner, const String& caption, const String& text,
                                 int32_t icon, int32_t buttons) {
    return showMessageBox(owner, caption, text, icon, buttons);
}

}  // namespace peru::gui::win32
