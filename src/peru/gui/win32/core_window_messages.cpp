// peru/gui/win32/core_window_messages.cpp: the core window procedure, its
// message table, the routing of a parent's notifications to the child
// controls they concern, colours and the destruction messages. Input
// messages are handled in core_window_input.cpp.
#include "peru/gui/win32/core_window.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "peru/cast.h"
#include "peru/gui/i_window.h"
#include "peru/gui/win32/i_win32_core_menu.h"

namespace peru::gui::win32 {

using namespace win32ui;

// Windows calls this for each message of a window using this procedure. A handle for which
// findCoreWindow gives nothing is answered by DefWindowProcW; otherwise the object found does all
// further work in dispatchMessage.
LRESULT CCoreWindow::coreWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CCoreWindow* found = findCoreWindow(hwnd);
    if (!found)
        return CallWindowProcW(DefWindowProcW, hwnd, message, wParam, lParam);
    // A handler may destroy the window and drop every other reference.
    P<CCoreWindow> held(found);
    return held->dispatchMessage(message, wParam, lParam);
}

// Asks the registered handlers first, then the built-in handling, then the replaced window
// procedure. True from either of the first two ends the message with `result`; false sends it on,
// and whatever was written to `result` is then dropped.
LRESULT CCoreWindow::dispatchMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Both are copied before dispatch, because the call at the end needs them after the handlers
    // have run, when the members may have changed.
    HWND hwnd = m_hwnd;
    WNDPROC previous = m_previousWindowProc;
    LRESULT result = 0;
    try {
        if (dispatchToMessageHandlers(result, message, wParam, lParam) ||
            handleMessage(result, message, wParam, lParam))
            return result;
    } catch (const std::exception& error) {
        // The error ends this message's own handling; the replaced procedure
        // still answers it, so the native window goes on as usual.
        std::fprintf(stderr, "peru.gui.win32.CCoreWindow: message 0x%04X: %s\n", unsigned(message),
                     error.what());
    }
    // WM_DESTROY clears m_hwnd; the previous procedure still gets the message.
    return CallWindowProcW(previous ? previous : DefWindowProcW, hwnd, message, wParam, lParam);
}

// Gives the added handlers a chance before the window's own handling, the one last in the list
// first. A handler that returns true hides the message from the handlers before it and from
// handleMessage, WM_DESTROY included.
bool CCoreWindow::dispatchToMessageHandlers(LRESULT& result, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    if (m_messageHandlers.getCount() == 0)
        return false;
    bool handled = false;
    ICoreWindow* self = this;
    // Every handler of the moment is held; the walk stops at the first taker.
    std::vector<P<IWin32MessageHandler>> held;
    // The copy lets a handler add or remove handlers while it runs without disturbing the walk;
    // such a change counts from the next message on.
    for (int32_t i = 0; i < m_messageHandlers.getCount(); ++i)
        held.emplace_back(m_messageHandlers.get(i));
    for (auto it = held.rbegin(); it != held.rend() && !handled; ++it)
        handled = (*it)->handleMessage(self, result, message, wParam, lParam);
    return handled;
}

// Unpacks wParam and lParam as each message defines them and passes the parts to one method. True
// means that `result` is the answer; false lets the replaced procedure handle the message as well.
bool CCoreWindow::handleMessage(LRESULT& result, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        return onDestroy(result);
    case WM_MOVE:
        return onMove(result);
    case WM_SIZE:
        return onSize(result, wParam);
    case WM_SETFOCUS:
        return onSetFocus(result);
    case WM_KILLFOCUS:
        return onKillFocus(result);
    case WM_ERASEBKGND:
        return onEraseBackground(result, reinterpret_cast<HDC>(wParam));
    case WM_SETCURSOR:
        return onSetCursor(result, reinterpret_cast<HWND>(wParam), LOWORD(uintptr_t(lParam)),
                           HIWORD(uintptr_t(lParam)));
    case WM_GETMINMAXINFO:
        return onGetMinMaxInfo(result, lParam);
    case WM_DRAWITEM:
        return onDrawItem(result, lParam);
    case WM_WINDOWPOSCHANGING:
        return onWindowPosChanging(result, reinterpret_cast<WINDOWPOS*>(lParam));
    case WM_WINDOWPOSCHANGED:
        return onWindowPosChanged(result, reinterpret_cast<WINDOWPOS*>(lParam));
    case WM_NOTIFY:
        return onNotify(result, wParam, lParam);
    case WM_NCDESTROY:
        return onNcDestroy(result, wParam, lParam);
    case WM_KEYDOWN:
    case WM_KEYUP:
        // The low word of lParam is the repeat count of the key.
        return onKey(result, uint32_t(wParam), message == WM_KEYDOWN, LOWORD(uintptr_t(lParam)));
    case WM_COMMAND:
        // The high word of wParam is the notification code and the low word the id; lParam is the
        // control's handle, null for menus and accelerators.
        return onCommand(result, HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam));
    case WM_HSCROLL:
    case WM_VSCROLL:
        return onScroll(result, message, LOWORD(wParam), reinterpret_cast<HWND>(lParam));
    case WM_INITMENU:
        return onInitMenu(result, reinterpret_cast<HMENU>(wParam));
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return onCtlColor(result, message, reinterpret_cast<HDC>(wParam),
                          reinterpret_cast<HWND>(lParam));
    case WM_MOUSEMOVE:
        return onMouseMove(result, uint32_t(wParam), mousePoint(lParam));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
    case WM_XBUTTONDBLCLK:
        // wParam goes along whole, because for the X buttons its high word tells which of them was
        // pressed.
        return onMouseButton(result, message, wParam, mousePoint(lParam));
    case WM_MOUSEWHEEL: {
        // The wheel's point is in screen coordinates.
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(m_hwnd, &point);
        // The high word is a signed distance, so the cast matters: one notch towards the user
        // arrives as 0xFF88, which is 65416 unsigned and -120 as int16_t.
        return onMouseWheel(result, LOWORD(wParam), int16_t(HIWORD(wParam)),
                            CPoint{point.x, point.y});
    }
    case WM_SIZING:
        return onSizing(result, wParam, lParam);
    case WM_CAPTURECHANGED:
        return onCaptureChanged(result, reinterpret_cast<HWND>(lParam));
    case WM_ENTERSIZEMOVE:
        return onEnterSizeMove(result);
    case WM_EXITSIZEMOVE:
        return onExitSizeMove(result);
    case WM_DROPFILES:
        return onDropFiles(result, reinterpret_cast<HDROP>(wParam));
    case WM_MOUSELEAVE:
        return onMouseLeave(result);
    case WM_THEMECHANGED:
        return onThemeChanged(result);
    case kApplyPendingRestoreMessage:
        applyPendingRestore();
        return false;
    default:
        return false;
    }
}

// A notification from a control is sent by Windows to the parent, so it is handed to the child's
// own core window, whose `command` decides. Without a control it is a menu choice, resolved
// through the menu announced last.
bool CCoreWindow::onCommand(LRESULT& result, uint32_t code, uint32_t id, HWND control) {
    if (control) {
        CCoreWindow* child = findCoreWindow(control);
        return child ? child->command(result, code, id) : false;
    }
    // Windows sends code 0 for a menu item and 1 for an accelerator.
    if (code != 0 || !m_initMenuHandle)
        return false;  // accelerators, or a menu this window never announced
    // One announcement serves one command. The member is cleared before the item is invoked, so a
    // further command needs a new WM_INITMENU, and one that arrives during the invocation does not
    // reuse this handle.
    HMENU announced = m_initMenuHandle;
    m_initMenuHandle = nullptr;
    if (!m_windowSystem)
        return false;
    P<IMenuModel> menu = m_windowSystem->findMenuRecord(announced);
    if (menu) {
        // Holding the peer keeps it alive for the whole of invokeItem.
        P<IBase> peer = menu->getCoreMenu();
        cast<IWin32CoreMenu>(peer.get())->invokeItem(int32_t(id));
    }
    return false;
}

// Remembers the menu about to open, because the later WM_COMMAND carries the item's id but not the
// menu it belongs to.
bool CCoreWindow::onInitMenu(LRESULT&, HMENU menu) {
    m_initMenuHandle = menu;
    return false;
}

// The parent receives WM_NOTIFY for its controls; the sender named in the header gets it back
// through `notify`. A sender without a core window leaves the message to the replaced procedure.
bool CCoreWindow::onNotify(LRESULT& result, WPARAM wParam, LPARAM header) {
    const auto* head = reinterpret_cast<const NMHDR*>(header);
    if (!head)
        return false;
    CCoreWindow* child = findCoreWindow(head->hwndFrom);
    return child ? child->notify(result, wParam, header) : false;
}

bool CCoreWindow::onDrawItem(LRESULT& result, LPARAM drawItem) {
    const auto* head = reinterpret_cast<const DRAWITEMSTRUCT*>(drawItem);
    if (!head)
        return false;
    CCoreWindow* child = findCoreWindow(head->hwndItem);
    return child ? child->drawItem(result, drawItem) : false;
}

bool CCoreWindow::onCtlColor(LRESULT& result, UINT message, HDC dc, HWND control) {
    CCoreWindow* child = findCoreWindow(control);
    return child ? child->ctlColor(result, message, dc, control) : false;
}

bool CCoreWindow::onScroll(LRESULT& result, UINT message, uint32_t code, HWND scrollBar) {
    // Windows passes a null handle for the window's own standard scroll bars; only a separate
    // scroll bar control is routed to a child.
    if (!scrollBar || scrollBar == m_hwnd)
        return false;
    CCoreWindow* child = findCoreWindow(scrollBar);
    return child ? child->scroll(result, message, code, scrollBar) : false;
}

// Runs on the control's own object, with the DC the control is about to paint with. The answer is
// the brush for its background. With neither colour set it returns false and the default colours
// stay.
bool CCoreWindow::ctlColor(LRESULT& result, UINT, HDC dc, HWND) {
    bool handled = false;
    if (!m_backgroundColourUnset) {
        SetBkColor(dc, m_backgroundColour);
        result = reinterpret_cast<LRESULT>(getBackgroundBrush());
        handled = true;
    }
    if (!m_textColourUnset) {
        SetTextColor(dc, m_textColour);
        // An answered message must supply a brush, so a text colour on its own brings a background
        // with it: the system's button face colour behind the text.
        if (!handled) {
            result = reinterpret_cast<LRESULT>(getBackgroundBrush());
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            handled = true;
        }
    }
    return handled;
}

// Fills the client area only when a background colour was set. The result 1 tells Windows that the
// background is done; false leaves the erasing to the replaced procedure.
bool CCoreWindow::onEraseBackground(LRESULT& result, HDC dc) {
    if (m_backgroundColourUnset)
        return false;
    CRect client = getClientRect();
    RECT area{0, 0, client.width, client.height};
    FillRect(dc, &area, getBackgroundBrush());
    result = 1;
    return true;
}

bool CCoreWindow::onSetCursor(LRESULT& result, HWND, uint32_t, uint32_t) {
    if (!m_cursor)
        return false;
    SetCursor(m_cursor->getHandle());
    // A nonzero answer keeps the replaced procedure from setting its own cursor, as
    // dispatchMessage then returns at once.
    result = 1;
    return true;
}

// Undoes what hangs on the native window while its handle is still valid. RevokeDragDrop and
// SetMenu need m_hwnd, so it is cleared last. Returning false lets the replaced procedure see
// WM_DESTROY too.
bool CCoreWindow::onDestroy(LRESULT&) {
    P<CCoreWindow> held(this);
    // Unrealising releases this core window; the destructor then finds no
    // window to destroy, as hwnd is cleared below.
    if (!m_destroying)
        m_window->unrealize();
    if (m_dropTarget) {
        RevokeDragDrop(m_hwnd);
        m_dropTarget = nullptr;
    }
    // Windows destroys a menu still attached to a window together with that window; detaching it
    // first keeps the menu alive for its owner.
    if (m_menu)
        SetMenu(m_hwnd, nullptr);
    if (m_toolTipWindow) {
        DestroyWindow(m_toolTipWindow);
        m_toolTipWindow = nullptr;
    }
    removeProperty();
    m_hwnd = nullptr;
    return false;
}

// WM_NCDESTROY is the last message of a native window. onDestroy has normally cleared m_hwnd by
// then; it is still set when, for example, a registered handler took WM_DESTROY first, and the
// property is then removed here.
bool CCoreWindow::onNcDestroy(LRESULT&, WPARAM, LPARAM) {
    if (m_hwnd)
        removeProperty();
    unregisterMouseTracking();
    return false;
}

}  // namespace peru::gui::win32
