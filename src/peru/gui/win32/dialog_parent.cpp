// peru/gui/win32/dialog_parent.cpp: the native owner of a system dialog.
#include "peru/gui/win32/dialog_parent.h"

#include "peru/cast.h"
#include "peru/gui/win32/i_win32_core_window.h"

namespace peru::gui::win32 {

win32ui::HWND CDialogParent::ownerHandle() const {
    if (!m_window)
        return nullptr;
    P<IBase> native = m_window->getNativeWindow();
    IWin32CoreWindow* core = query<IWin32CoreWindow>(native.get());
    return core ? core->getHWND() : nullptr;
}

}  // namespace peru::gui::win32
