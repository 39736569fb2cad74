// peru/gui/win32/i_win32_window_system.h: the Win32 window system's own
// operations, as the core windows and the menus call them. The window
// system itself (cursors, double buffers, theme drawing) is built elsewhere.
#pragma once

#include "peru/gui/i_menu_model.h"
#include "peru/gui/i_window_system.h"
#include "peru/gui/win32/i_win32_brush.h"
#include "peru/p.h"
#include "peru_gui_win32_export.h"
#include "win32ui.h"

namespace peru::gui::win32 {

class IWin32CoreWindow;

/// The process's Win32 toolkit. The core-window registry is guarded by the
/// window system's lock; the rest is GUI thread only.
class PERU_GUI_WIN32_EXPORT IWin32WindowSystem : public virtual IWindowSystem {
public:
    /// Appends `window` (no reference) to the windows whose mouse it tracks;
    /// no check for duplicates.
    virtual void registerCoreWindow(IWin32CoreWindow* window) = 0;
    /// Removes the first entry of `window`; nothing when absent.
    virtual void unregisterCoreWindow(IWin32CoreWindow* window) = 0;
    /// The cached solid brush of `colour` (a COLORREF), made on first request.
    virtual P<IWin32Brush> getBrush(win32ui::COLORREF colour) = 0;
    /// Appends a record of `menu` (no reference) shown as native menu `handle`.
    virtual void addMenuRecord(IMenuModel* menu, win32ui::HMENU handle) = 0;
    /// Removes the first record of `menu`; false when it had none.
    virtual bool removeMenuRecord(IMenuModel* menu) = 0;
    /// The menu of the first record of `handle` (a new reference), or null.
    virtual P<IMenuModel> findMenuRecord(win32ui::HMENU handle) = 0;
    /// TrackMouseEvent for `window`; false when the system lacks it.
    virtual bool trackMouseEvent(win32ui::HWND window, win32ui::DWORD flags,
                                 win32ui::DWORD hoverTime) = 0;
    /// `trackMouseEvent` with TME_LEAVE and HOVER_DEFAULT.
    virtual bool trackMouseLeave(win32ui::HWND window) = 0;
};

}  // namespace peru::gui::win32
