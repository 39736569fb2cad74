// peru/gui/win32/i_win32_message_handler.h: a hook that sees a core window's
// messages before the core window's own handling.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_win32_export.h"
#include "win32ui.h"

namespace peru::gui {
class ICoreWindow;
}  // namespace peru::gui

namespace peru::gui::win32 {

/// Registered on a core window (plain or owned entry); asked the last
/// registered first. GUI thread only.
class PERU_GUI_WIN32_EXPORT IWin32MessageHandler : public virtual IBase {
public:
    /// True when the message is consumed: `result` is then the answer and
    /// neither the core window nor the replaced procedure sees it.
    virtual bool handleMessage(ICoreWindow* window, win32ui::LRESULT& result, win32ui::UINT message,
                               win32ui::WPARAM wParam, win32ui::LPARAM lParam) = 0;
};

}  // namespace peru::gui::win32
