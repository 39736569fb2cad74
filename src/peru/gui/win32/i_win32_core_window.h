// peru/gui/win32/i_win32_core_window.h: the native face of a Win32 core
// window, as controls, menus, dialogs and the window system use it.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_window.h"
#include "peru_gui_win32_export.h"
#include "win32ui.h"

namespace peru::gui::win32 {

class IWin32MessageHandler;

/// Implemented by `CCoreWindow` and every control derived from it. GUI
/// thread only.
class PERU_GUI_WIN32_EXPORT IWin32CoreWindow : public virtual ICoreWindow {
public:
    /// Null once the native window is destroyed.
    virtual win32ui::HWND getHWND() = 0;
    /// A new id for a child control: 1001, 1002, ...
    virtual uint32_t allocateControlId() = 0;
    /// Tells the mouse-cross listeners when the state changes.
    virtual void setMouseInside(bool inside) = 0;
    virtual void addMessageHandler(IWin32MessageHandler* handler) = 0;
    virtual void addOwnedMessageHandler(IWin32MessageHandler* handler) = 0;
    /// False when `handler` was not registered.
    virtual bool removeMessageHandler(IWin32MessageHandler* handler) = 0;
    /// While the user moves or sizes the window, tell the rect listeners
    /// once at the end instead of on every step.
    virtual void setRectNotifyAtEnd(bool atEnd) = 0;
    virtual bool getRectNotifyAtEnd() = 0;
};

}  // namespace peru::gui::win32
