// peru/gui/win32/dialog_parent.h: the parent window that the system dialogs
// hold, with or without a reference, and the native owner it gives them.
#pragma once

#include "peru/gui/i_window.h"
#include "peru_gui_win32_export.h"
#include "win32ui.h"

namespace peru::gui::win32 {

/// A parent held plainly or owned. GUI thread only; raises nothing.
class PERU_GUI_WIN32_EXPORT CDialogParent {
public:
    CDialogParent() = default;
    ~CDialogParent() { releaseOwned(); }
    CDialogParent(const CDialogParent&) = delete;
    CDialogParent& operator=(const CDialogParent&) = delete;

    /// Non-owning: a previously owned parent is released.
    void set(IWindow* window) {
        releaseOwned();
        m_window = window;
        m_owned = false;
    }
    /// Owning: the new window is referenced before an owned one is released.
    void setOwned(IWindow* window) {
        if (window)
            window->addRef();
        releaseOwned();
        m_window = window;
        m_owned = true;
    }
    P<IWindow> get() const { return P<IWindow>(m_window); }
    /// The HWND of the parent's native window when that is a Win32 core
    /// window; null otherwise (the dialog is then owned by nobody).
    win32ui::HWND ownerHandle() const;

private:
    void releaseOwned() {
        if (m_owned && m_window)
            m_window->release();
        m_window = nullptr;
    }

    IWindow* m_window = nullptr;
    bool m_owned = true;
};

}  // namespace peru::gui::win32
