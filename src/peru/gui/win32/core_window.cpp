// peru/gui/win32/core_window.cpp: construction, destruction and the core
// window's non-geometry operations (text, state, colours, fonts, tool tip,
// menu, listeners, drop target, key triggers, tab navigation).
#include "peru/gui/win32/core_window.h"

#include <string>
#include <vector>

#include "peru/cast.h"
#include "peru/gui/i_focus_order.h"
#include "peru/gui/i_window.h"
#include "peru/gui/mouse_cross_event.h"
#include "peru/gui/win32/font.h"
#include "peru/gui/win32/i_win32_core_menu.h"
#include "peru/gui/win32/wide_text.h"
#include "peru/i_enum.h"

namespace peru::gui::win32 {

using namespace win32ui;

CCoreWindow::CCoreWindow(IWindow* window, IWin32WindowSystem* windowSystem, HWND hwnd,
                         bool ownsWindow)
    : m_hwnd(hwnd), m_ownsWindow(ownsWindow), m_window(window), m_windowSystem(windowSystem) {
    initMembers();
    attach();
}

CCoreWindow::CCoreWindow(IWindow* window, HWND hwnd) : m_hwnd(hwnd), m_window(window) {
    initMembers();
}

void CCoreWindow::initMembers() {
    GetWindowRect(m_hwnd, &m_restoreRect);
    uint32_t colour = 0;
    if (m_window->getTextColour(colour)) {
        m_textColour = colour;
        m_textColourUnset = false;
    }
    if (m_window->getBackgroundColour(colour)) {
        m_backgroundColour = colour;
        m_backgroundColourUnset = false;
    }
    // The generic window mirrors its lists into ours after construction;
    // these hooks follow them.
    m_listeners.mouseCross().setChangeHook([this] { mouseCrossListenersChanged(); });
    m_listeners.touch().setChangeHook([this] { touchListenersChanged(); });
    m_listeners.setDragDropHook([this] { dragDropListenerChanged(); });
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    m_getTouchInputInfo = GetProcAddress(user32, "GetTouchInputInfo");
    m_closeTouchInputHandle = GetProcAddress(user32, "CloseTouchInputHandle");
    m_registerTouchWindow = GetProcAddress(user32, "RegisterTouchWindow");
    m_getGestureInfo = GetProcAddress(user32, "GetGestureInfo");
    m_closeGestureInfoHandle = GetProcAddress(user32, "CloseGestureInfoHandle");
    m_setGestureConfig = GetProcAddress(user32, "SetGestureConfig");
}

// The window's state is read back from its generic window, so that a window
// re-created under another window system looks and reacts as before; its
// listener lists and drag-and-drop listener arrive through
// `CWindowListeners::attachCore` right after construction.
void CCoreWindow::attach() {
    SetPropW(m_hwnd, kCoreWindowProperty, static_cast<CCoreWindow*>(this));
    m_previousWindowProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&coreWindowProc)));
    SendMessageW(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    setFont(m_window->getFont().get());
    setVisible(m_window->isVisible());
    EnableWindow(m_hwnd, m_window->isEnabled() ? TRUE : FALSE);
    setText(m_window->getText());
    m_focusOrder = m_window->getFocusOrder();
    if (m_window->hasFocus())
        SetFocus(m_hwnd);
    setCursor(m_window->getCursor().get());
    m_acceptsFileDrop = m_window->acceptsFileDrop();
    DragAcceptFiles(m_hwnd, m_acceptsFileDrop ? TRUE : FALSE);
    P<IMenuModel> menu = m_window->getMenu();
    if (!menu)
        SetMenu(m_hwnd, nullptr);
    setMenu(menu.get());
    setToolTip(m_window->getToolTip());
    m_settingRect = false;
    P<IEnum> triggers = m_window->getKeyTriggers();
    while (triggers->hasNext()) {
        P<IBase> trigger;
        triggers->next(trigger);
        addKeyTrigger(cast<IKeyTrigger>(trigger.get()));
    }
}

CCoreWindow::~CCoreWindow() {
    m_destroying = true;
    unregisterMouseTracking();
    if (m_hwnd && m_ownsWindow) {
        // Without the property the window's last messages go to
        // DefWindowProcW and never reach this half-destroyed object.
        removeProperty();
        if (m_dropTarget)
            RevokeDragDrop(m_hwnd);
        DestroyWindow(m_hwnd);
    } else if (m_hwnd && m_previousWindowProc) {
        // An attached window that lives on gets its own procedure back.
        removeProperty();
        SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previousWindowProc));
        if (m_dropTarget)
            RevokeDragDrop(m_hwnd);
    }
    m_destroying = false;
}

CCoreWindow* CCoreWindow::findCoreWindow(HWND hwnd) {
    return static_cast<CCoreWindow*>(GetPropW(hwnd, kCoreWindowProperty));
}

void CCoreWindow::removeProperty() { RemovePropW(m_hwnd, kCoreWindowProperty); }

void CCoreWindow::setText(const String& text) {
    std::wstring wide = toWide(text);
    SetWindowTextW(m_hwnd, wide.c_str());
}

String CCoreWindow::getText() {
    int length = GetWindowTextLengthW(m_hwnd);
    if (length <= 0)
        return String(u"");
    std::vector<wchar_t> buffer(size_t(length) + 2);
    int read = GetWindowTextW(m_hwnd, buffer.data(), length + 1);
    return fromWide(std::wstring(buffer.data(), size_t(read > 0 ? read : 0)));
}

void CCoreWindow::setTextColour(uint32_t colour) {
    m_textColour = colour;
    m_textColourUnset = false;
}

void CCoreWindow::resetTextColour() { m_textColourUnset = true; }

bool CCoreWindow::getTextColour(uint32_t& colour) const {
    if (m_textColourUnset)
        return false;
    colour = m_textColour;
    return true;
}

void CCoreWindow::setBackgroundColour(uint32_t colour) {
    m_backgroundColour = colour;
    m_backgroundColourUnset = false;
    m_backgroundBrush = nullptr;
}

void CCoreWindow::resetBackgroundColour() {
    m_backgroundColourUnset = true;
    m_backgroundBrush = nullptr;
}

bool CCoreWindow::getBackgroundColour(uint32_t& colour) const {
    if (m_backgroundColourUnset)
        return false;
    colour = m_backgroundColour;
    return true;
}

HBRUSH CCoreWindow::getBackgroundBrush() {
    if (!m_backgroundBrush && m_windowSystem) {
        COLORREF colour = m_backgroundColourUnset ? (GetSysColor(COLOR_BTNFACE) & 0x00FFFFFF)
                                                  : m_backgroundColour;
        m_backgroundBrush = m_windowSystem->getBrush(colour);
    }
    return m_backgroundBrush ? m_backgroundBrush->getHandle() : nullptr;
}

void CCoreWindow::setVisible(bool visible) { ShowWindow(m_hwnd, visible ? SW_SHOW : SW_HIDE); }

bool CCoreWindow::isVisible() {
    return (DWORD(GetWindowLongW(m_hwnd, GWL_STYLE)) & WS_VISIBLE) != 0;
}

bool CCoreWindow::isShown() {
    for (HWND walked = m_hwnd; walked; walked = GetParent(walked)) {
        if (!IsWindowVisible(walked))
            return false;
        if (!(DWORD(GetWindowLongW(walked, GWL_STYLE)) & WS_CHILD))
            break;
    }
    return true;
}

void CCoreWindow::setEnabled(bool enabled) { EnableWindow(m_hwnd, enabled ? TRUE : FALSE); }

bool CCoreWindow::isEnabled() { return IsWindowEnabled(m_hwnd) != FALSE; }

void CCoreWindow::setFocus() { SetFocus(m_hwnd); }

P<IBase> CCoreWindow::getNativeWindow() {
    return P<IBase>(static_cast<IBase*>(static_cast<IWin32CoreWindow*>(this)));
}

void CCoreWindow::invalidateSizeRequest() {
    m_sizeRequest.widthSet = false;
    m_sizeRequest.heightSet = false;
}

void CCoreWindow::redraw(const CRect* rect, bool erase) {
    invalidate(rect, erase);
    update();
}

void CCoreWindow::invalidate(const CRect* rect, bool) {
    RECT area;
    if (rect)
        area = RECT{rect->x, rect->y, rect->x + rect->width, rect->y + rect->height};
    RedrawWindow(m_hwnd, rect ? &area : nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CCoreWindow::update() {
    RECT area;
    if (GetUpdateRect(m_hwnd, &area, FALSE))
        RedrawWindow(m_hwnd, &area, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CCoreWindow::setAcceptsFileDrop(bool accepts) {
    m_acceptsFileDrop = accepts;
    DragAcceptFiles(m_hwnd, accepts ? TRUE : FALSE);
}

void CCoreWindow::setCursor(IBase* cursor) { m_cursor = cast<IWin32MouseCursor>(cursor); }

void CCoreWindow::setFont(IFont* font) {
    HFONT handle = font ? cast<IWin32Font>(font)->getHandle()
                        : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageW(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(handle), 0);
    m_font = font;
}

P<IFont> CCoreWindow::getDefaultFont() {
    return newObject<CFont>(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), nullptr, false);
}

CSize CCoreWindow::measureText(const String& text, IFont* font) {
    HFONT handle = font ? cast<IWin32Font>(font)->getHandle() : getHFONT();
    std::wstring wide = toWide(text);
    return measureText(handle, wide.c_str(), int(wide.size()), true);
}

CSize CCoreWindow::measureText(HFONT font, const wchar_t* text, int length, bool lineHeight) {
    HDC dc = GetWindowDC(m_hwnd);
    if (!dc)
        return CSize{0, 0};
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent;
    TEXTMETRICW metrics;
    bool measured = GetTextExtentPoint32W(dc, text, length, &extent) &&
                    (!lineHeight || GetTextMetricsW(dc, &metrics));
    SelectObject(dc, previous);
    ReleaseDC(m_hwnd, dc);
    if (!measured)
        return CSize{0, 0};
    return CSize{extent.cx, lineHeight ? metrics.tmHeight : extent.cy};
}

HFONT CCoreWindow::getHFONT() {
    return reinterpret_cast<HFONT>(SendMessageW(m_hwnd, WM_GETFONT, 0, 0));
}

int32_t CCoreWindow::getLineHeight(HFONT font, HDC dc) {
    HDC used = dc ? dc : GetWindowDC(m_hwnd);
    if (!used)
        return 0;
    HGDIOBJ previous = SelectObject(used, font);
    TEXTMETRICW metrics;
    bool measured = GetTextMetricsW(used, &metrics) != FALSE;
    SelectObject(used, previous);
    if (!dc)
        ReleaseDC(m_hwnd, used);
    return measured ? metrics.tmHeight : 0;
}

void CCoreWindow::setToolTip(const String& text) {
    if (text->isNull() || text->getLength() == 0) {
        if (m_toolTipWindow)
            DestroyWindow(m_toolTipWindow);
        m_toolTipWindow = nullptr;
        return;
    }
    std::wstring wide = toWide(text.replace(String("\n"), String("\r\n")));
    TOOLINFOW info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = m_hwnd;
    info.uId = reinterpret_cast<UINT_PTR>(m_hwnd);
    info.hinst = GetModuleHandleW(nullptr);
    info.lpszText = wide.data();
    if (m_toolTipWindow) {
        SendMessageW(m_toolTipWindow, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
        return;
    }
    INITCOMMONCONTROLSEX controls;
    controls.dwICC = ICC_TAB_CLASSES;
    InitCommonControlsEx(&controls);
    m_toolTipWindow =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0,
                        0, 0, m_hwnd, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(m_toolTipWindow, TTM_ACTIVATE, TRUE, 0);
    SendMessageW(m_toolTipWindow, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    SendMessageW(m_toolTipWindow, TTM_SETMAXTIPWIDTH, 0, 10000);
}

void CCoreWindow::menuChanging(IMenuModel* menu) {
    if (!menu)
        SetMenu(m_hwnd, nullptr);
}

void CCoreWindow::setMenu(IMenuModel* menu) {
    if (menu) {
        // Cast first: a foreign menu changes nothing.
        P<IBase> peer = menu->getCoreMenu();
        HMENU handle = cast<IWin32CoreMenu>(peer.get())->getHandle();
        SetMenu(m_hwnd, handle);
    }
    m_menu = menu;
}

void CCoreWindow::setMouseInside(bool inside) {
    if (inside == m_mouseInside)
        return;
    m_mouseInside = inside;
    P<CMouseCrossEvent> event = newObject<CMouseCrossEvent>(m_window, !inside);
    m_listeners.mouseCross().notify(
        [&](IMouseCrossListener* listener) { listener->onMouseCross(event.get()); });
}

void CCoreWindow::mouseCrossListenersChanged() {
    if (m_listeners.mouseCross().getCount() > 0) {
        if (!m_mouseTracked && m_windowSystem) {
            m_windowSystem->registerCoreWindow(this);
            m_mouseTracked = true;
        }
    } else {
        unregisterMouseTracking();
    }
}

void CCoreWindow::unregisterMouseTracking() {
    if (!m_mouseTracked)
        return;
    m_windowSystem->unregisterCoreWindow(this);
    m_mouseTracked = false;
}

void CCoreWindow::touchListenersChanged() {
    using RegisterTouchWindowFunction = BOOL (*)(HWND, ULONG);
    if (m_listeners.touch().getCount() > 0 && m_registerTouchWindow)
        reinterpret_cast<RegisterTouchWindowFunction>(m_registerTouchWindow)(m_hwnd, 0);
}

void CCoreWindow::dragDropListenerChanged() {
    if (m_dropTarget) {
        RevokeDragDrop(m_hwnd);
        m_dropTarget = nullptr;
    }
    const PFrail<IDragDropListener>& listener = m_listeners.getDragDropListener();
    if (!listener || !m_hwnd)
        return;
    m_dropTarget = newObject<CDropTarget>(m_window, m_hwnd, listener.get(), listener.owns());
    if (FAILED(RegisterDragDrop(m_hwnd, m_dropTarget.get())))
        m_dropTarget = nullptr;  // the window stays without a drop target
}

void CCoreWindow::addMessageHandler(IWin32MessageHandler* handler) {
    m_messageHandlers.add(handler, false);
}

void CCoreWindow::addOwnedMessageHandler(IWin32MessageHandler* handler) {
    m_messageHandlers.add(handler, true);
}

bool CCoreWindow::removeMessageHandler(IWin32MessageHandler* handler) {
    return m_messageHandlers.remove(handler);
}

void CCoreWindow::addKeyTrigger(IKeyTrigger* trigger) {
    if (!m_keyTriggers)
        m_keyTriggers = newObject<CKeyTriggerManager>(false);
    m_keyTriggers->addTrigger(trigger);
}

void CCoreWindow::removeKeyTrigger(IKeyTrigger* trigger) {
    if (m_keyTriggers)
        m_keyTriggers->removeTrigger(trigger);
}

void CCoreWindow::processKeyEvent(IKeyEvent* event) {
    if (m_keyTriggers) {
        if (event->isReleased())
            m_keyTriggers->keyUp(event->getKeyCode());
        else
            m_keyTriggers->keyDown(event->getKeyCode());
    }
    if (P<IWindow> parent = m_window->getParentWindow())
        parent->processKeyEvent(event);
}

void CCoreWindow::resetKeyState(IWindow* window) {
    if (m_keyTriggers)
        m_keyTriggers->reset();
    if (P<IWindow> parent = m_window->getParentWindow())
        parent->resetKeyState(window);
}

bool CCoreWindow::focusNext() { return focusStep(true); }

bool CCoreWindow::focusPrevious() { return focusStep(false); }

bool CCoreWindow::focusStep(bool forward) {
    if (!m_focusOrder)
        return false;
    P<IWindow> candidate(m_window);
    for (;;) {
        candidate = forward ? m_focusOrder->nextWindow(candidate.get())
                            : m_focusOrder->previousWindow(candidate.get());
        if (!candidate)
            return false;
        if (candidate->isEnabled() && candidate->isShown()) {
            candidate->setFocus();
            return true;
        }
    }
}

void CCoreWindow::toFront() {
    moveWindow(HWND_TOP, 0, 0, 0, 0, SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace peru::gui::win32
