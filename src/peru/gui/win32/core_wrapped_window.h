// peru/gui/win32/core_wrapped_window.h: the core part of a wrapped window, a
// core window adopting a native window that the toolkit did not create.
#pragma once

#include "peru/gui/win32/core_window.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Made by `CWrappedWindow` with `newObject` and held by it. The native
/// window keeps its own procedure and owner and is never destroyed here.
/// GUI thread only; throws nothing of its own.
class PERU_GUI_WIN32_EXPORT CCoreWrappedWindow : public CCoreWindow {
public:
    CCoreWrappedWindow(IWindow* owner, win32ui::HWND hwnd) : CCoreWindow(owner, hwnd) {}

    /// Brings the window to the foreground, joining the foreground window's
    /// input for the moment when that belongs to another thread.
    void toFront() override;
};

}  // namespace peru::gui::win32
