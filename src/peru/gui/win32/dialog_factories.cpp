// peru/gui/win32/dialog_factories.cpp: the dialog factories.
#include "peru/gui/win32/dialog_factories.h"

#include "peru/method_not_implemented_error.h"

namespace peru::gui::win32 {

namespace {

// TODO(#107): stub rows. Each operation becomes a call of the dialog's
// exported create function (file dialog: all five arguments; folder dialog:
// the title; message box: caption, text, icon, buttons); `show` then sets
// `owner` with the box's `setParentWindow` when not null, runs its `show`
// and answers that result.
[[noreturn]] void raiseDialogPending(const char16_t* method, IBase* factory) {
    throw CMethodNotImplementedError(String(method), factory);
}

}  // namespace

P<IFileDialog> CFileDialogFactory::create(int32_t, int32_t, IURI*, const String&, IURI*) {
    raiseDialogPending(u"CFileDialogFactory::create", this);
}

P<IFolderDialog> CFolderDialogFactory::create(const String&) {
    raiseDialogPending(u"CFolderDialogFactory::create", this);
}

P<IMessageBox> CMessageBoxFactory::create(const String&, const String&, int32_t, int32_t) {
    raiseDialogPending(u"CMessageBoxFactory::create", this);
}

int32_t CMessageBoxFactory::show(IWindow*, const String&, const String&, int32_t, int32_t) {
    raiseDialogPending(u"CMessageBoxFactory::show", this);
}

}  // namespace peru::gui::win32
