// peru/gui/win32/control_window.h: what every native control's creation
// shares: reaching the native parent of the toolkit window that asks for
// the control, and making the control's HWND there.
#pragma once

#include "peru/gui/i_window.h"
#include "peru/gui/win32/i_win32_core_window.h"
#include "peru_gui_win32_export.h"
#include "win32ui.h"
#include "win32ui_gdi.h"

namespace peru::gui::win32 {

/// The Win32 core window of `object`, found through its casts and their
/// delegates; null for a null object. Raises `CCastError` naming the
/// object's type and `IWin32CoreWindow` when it has none.
PERU_GUI_WIN32_EXPORT IWin32CoreWindow* castToWin32CoreWindow(IBase* object);

/// A new child HWND of `className` titled `title` for `owner`, placed at (0, 0, 0, 0) in
/// the native window of the owner's parent, with the parent's next child
/// id; WS_VISIBLE is added when the owner is visible. Raises `CCastError`
/// when the owner has no parent with a Win32 core window, and `CError`
/// "peru.gui.win32.CreateWindowError" when the window cannot be made.
PERU_GUI_WIN32_EXPORT win32ui::HWND createControlWindow(IWindow* owner, win32ui::DWORD exStyle,
                                                        win32ui::LPCWSTR className,
                                                        win32ui::DWORD style,
                                                        win32ui::LPCWSTR title = L"");

/// Registers the common-control classes of `classes` (ICC_* flags) before
/// a control of them is made.
PERU_GUI_WIN32_EXPORT void initCommonControls(win32ui::DWORD classes);

/// True when the common controls have their wide functions: a property
/// sheet page of size 40 can be made (it is destroyed at once).
PERU_GUI_WIN32_EXPORT bool hasUnicodeCommonControls();

/// Registers a window class of the toolkit's own (a second registration
/// fails harmlessly): CS_* `style`, the default procedure, the arrow cursor
/// and `background` (null for none).
PERU_GUI_WIN32_EXPORT void registerControlClass(win32ui::LPCWSTR className, win32ui::UINT style,
                                                win32ui::HBRUSH background);

/// BeginPaint in the constructor, EndPaint in the destructor, so that a
/// painter's error still validates the window. `dc` is null when BeginPaint
/// failed. GUI thread only.
class PERU_GUI_WIN32_EXPORT CPaintScope {
public:
    explicit CPaintScope(win32ui::HWND hwnd)
        : m_hwnd(hwnd), m_dc(win32ui::BeginPaint(hwnd, &m_paint)) {}
    ~CPaintScope() {
        if (m_dc)
            win32ui::EndPaint(m_hwnd, &m_paint);
    }
    CPaintScope(const CPaintScope&) = delete;
    CPaintScope& operator=(const CPaintScope&) = delete;

    win32ui::HDC dc() const { return m_dc; }

private:
    win32ui::HWND m_hwnd;
    win32ui::PAINTSTRUCT m_paint;
    win32ui::HDC m_dc;
};

}  // namespace peru::gui::win32
