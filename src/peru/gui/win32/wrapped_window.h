// peru/gui/win32/wrapped_window.h: a native window that the toolkit did not
// create, made usable as a toolkit window (an owner to disable and
// re-enable, a parent for frame windows).
#pragma once

#include "peru/gui/window.h"
#include "peru_gui_win32_export.h"
#include "win32ui.h"

namespace peru::gui::win32 {

/// Made with `newObject` over an existing HWND, which it never subclasses
/// nor destroys: the native state is read once at construction, and later
/// changes made through the toolkit act on the handle. A handle that is no
/// window gives the values Win32 answers for one (hidden, disabled, empty)
/// and later calls fail silently. GUI thread only.
class PERU_GUI_WIN32_EXPORT CWrappedWindow : public CWindow {
public:
    /// The other arguments are `CWindow`'s.
    explicit CWrappedWindow(win32ui::HWND hwnd, IValueList* initialValues = nullptr,
                            IWindowSystem* windowSystem = nullptr);
    ~CWrappedWindow() override;

    win32ui::HWND getWrappedHandle() const { return m_hwnd; }

protected:
    /// A new `CCoreWrappedWindow` over the handle, replacing any earlier one.
    void createCoreWindow() override;

private:
    win32ui::HWND m_hwnd;
};

}  // namespace peru::gui::win32
