// peru/gui/win32/core_frame_window.cpp: the native frame window's creation,
// its frame properties and its close protocol.
#include "peru/gui/win32/core_frame_window.h"

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/gui/listener_snapshot.h"
#include "peru/gui/win32/create_window_error.h"
#include "peru/gui/win32/region_creator.h"
#include "peru/gui/win32/window_system.h"
#include "peru/i_uri.h"
#include "peru/system.h"
#include "peru/win32/icon_uris.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

// SetWindowPos flags that apply a style change and nothing else (0x37).
constexpr UINT kFrameChangedFlags =
    SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;

/// The resource object stored under `key`, or null.
P<IURI> resourceURI(IValueList* resources, const char16_t* key) {
    P<IBase> stored = resources->get(String(key));
    return P<IURI>(query<IURI>(stored.get()));
}

void setIcon(HWND hwnd, const IURI* uri, WPARAM kind, int widthMetric, int heightMetric) {
    HICON icon = nullptr;
    try {
        icon = peru::win32::loadImageFromURI(uri, GetSystemMetrics(widthMetric),
                                             GetSystemMetrics(heightMetric), LR_SHARED);
    } catch (const CException&) {
        // An icon that cannot be had is left out; the window works without.
    }
    if (icon)
        SendMessageW(hwnd, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
}

void applyResources(HWND hwnd, IValueList* resources) {
    if (P<IURI> icon = resourceURI(resources, u"iconURI")) {
        setIcon(hwnd, icon.get(), ICON_BIG, SM_CXICON, SM_CYICON);
        setIcon(hwnd, icon.get(), ICON_SMALL, SM_CXSMICON, SM_CYSMICON);
    }
    if (P<IURI> menuURI = resourceURI(resources, u"menuURI")) {
        HMENU menu = nullptr;
        try {
            menu = peru::win32::loadMenuFromURI(menuURI.get());
        } catch (const CException&) {
            // As for icons: a menu that cannot be had is left out.
        }
        if (menu)
            SetMenu(hwnd, menu);
    }
}

}  // namespace

IWin32CoreWindow* findWin32CoreWindow(IBase* object, bool deep) {
    return query<IWin32CoreWindow>(object, deep);
}

HWND createFrameHandle(const wchar_t* className, DWORD style, IFrameWindow* frame,
                       IValueList* resources, bool noResources) {
    // Registered every time; a second registration fails harmlessly.
    WNDCLASSEXW windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(uintptr_t(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);

    style |= WS_CLIPCHILDREN;
    if (frame->isVisible())
        style |= WS_VISIBLE;
    HWND owner = nullptr;
    if (P<IWindow> parent = frame->getOwner()) {
        P<IBase> native = parent->getNativeWindow();
        if (IWin32CoreWindow* core = findWin32CoreWindow(native.get(), true))
            owner = core->getHWND();
    }
    HWND hwnd = CreateWindowExW(0, className, L"", style, 0, 0, 0, 0, owner, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        raiseCreateWindowError();
    if (!noResources && resources)
        applyResources(hwnd, resources);
    return hwnd;
}

CCoreFrameWindow::CCoreFrameWindow(IFrameWindow* frame, IWin32WindowSystem* windowSystem, HWND hwnd,
                                   bool ownsWindow)
    : CCoreWindow(frame, windowSystem, hwnd, ownsWindow), m_frame(frame) {
    setResizable(frame->isResizable());
    setTopmost(frame->isTopmost());
    P<IBase> shape = frame->getWindowShape();
    m_shape = query<IWindowShape>(shape.get());
    updateShape(true);
    setOpacity(frame->getOpacity());
    setMaximized(frame->isMaximized());
    m_closeAction = frame->getCloseAction();
    P<IFrailEnum> listeners = frame->getFrameWindowListeners();
    while (listeners->hasNext()) {
        PFrail<IBase> entry = listeners->next();
        m_frameListeners.add(cast<IFrameWindowListener>(entry.get()), entry.owns());
    }
}

CCoreFrameWindow::~CCoreFrameWindow() = default;

void CCoreFrameWindow::applyFrameChange() { moveWindow(nullptr, 0, 0, 0, 0, kFrameChangedFlags); }

void CCoreFrameWindow::setResizable(bool resizable) {
    HWND hwnd = getHWND();
    DWORD style = DWORD(GetWindowLongW(hwnd, GWL_STYLE));
    bool undecorated = m_frame->getStyle() == 1;
    if (!resizable) {
        style &= ~(WS_THICKFRAME | WS_MAXIMIZEBOX);
        if (!undecorated)
            style |= WS_BORDER;
    } else {
        style &= ~WS_BORDER;
        style |= undecorated ? WS_THICKFRAME : WS_OVERLAPPEDWINDOW;
    }
    SetWindowLongW(hwnd, GWL_STYLE, LONG(style));
    applyFrameChange();
}

void CCoreFrameWindow::setTopmost(bool topmost) {
    SetWindowPos(getHWND(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
}

void CCoreFrameWindow::setWindowShape(IBase* shape) {
    m_shape = query<IWindowShape>(shape);
    updateShape(true);
}

void CCoreFrameWindow::updateShape(bool force) {
    CSize size = m_frame->getSize();
    bool changed = m_shape && m_shape->adaptToSize(size);
    if (!changed && !force)
        return;
    HRGN region = nullptr;
    if (m_shape) {
        CSize maskSize = m_shape->getShapeSize();
        if (maskSize.width > 0 && maskSize.height > 0)
            createRegionFromMask(region, m_shape->getMask(), maskSize.width, maskSize.height);
    }
    SetWindowRgn(getHWND(), region, TRUE);
}

void CCoreFrameWindow::setOpacity(double opacity) {
    if (opacity == m_opacity)
        return;
    SOSVersion version;
    getSystem()->getOSVersion(version);
    if (!version.isNT || version.major < 5)
        return;
    HWND hwnd = getHWND();
    if ((opacity == 1.0) != (m_opacity == 1.0)) {
        DWORD exStyle = DWORD(GetWindowLongW(hwnd, GWL_EXSTYLE));
        exStyle = opacity == 1.0 ? exStyle & ~WS_EX_LAYERED : exStyle | WS_EX_LAYERED;
        SetWindowLongW(hwnd, GWL_EXSTYLE, LONG(exStyle));
        applyFrameChange();
    }
    if (opacity != 1.0) {
        // An adopted window has no window system to reach the function.
        if (auto* system = dynamic_cast<CWindowSystem*>(getWindowSystem()))
            system->setLayeredWindowAttributes(hwnd, 0, BYTE(int32_t(opacity * 255.0) & 0xFF),
                                               LWA_ALPHA);
    }
    m_opacity = opacity;
}

void CCoreFrameWindow::centerOnScreen() {
    CSize size = m_frame->getSize();
    RECT area;
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        area = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    m_frame->setPosition(CPoint{area.left + (area.right - size.width - area.left) / 2,
                                area.top + (area.bottom - size.height - area.top) / 2});
}

void CCoreFrameWindow::setMaximized(bool maximized) {
    if (maximized == m_maximized)
        return;
    if (isVisible())
        ShowWindow(getHWND(), maximized ? SW_SHOWMAXIMIZED : SW_RESTORE);
    else
        m_maximized = maximized;
}

void CCoreFrameWindow::setRect(const CRect& rect) {
    if (!m_maximized) {
        CCoreWindow::setRect(rect);
        return;
    }
    setMovedByProgram(true);
    setMaximized(false);
    CCoreWindow::setRect(rect);
    setMovedByProgram(false);
}

void CCoreFrameWindow::setVisible(bool visible) {
    if (visible && m_maximized)
        ShowWindow(getHWND(), SW_SHOWMAXIMIZED);
    else
        CCoreWindow::setVisible(visible);
}

void CCoreFrameWindow::toFront() {
    HWND hwnd = getHWND();
    DWORD windowThread = GetWindowThreadProcessId(hwnd, nullptr);
    DWORD foregroundThread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    if (windowThread == foregroundThread) {
        SetForegroundWindow(hwnd);
        return;
    }
    AttachThreadInput(foregroundThread, windowThread, TRUE);
    SetForegroundWindow(hwnd);
    AttachThreadInput(foregroundThread, windowThread, FALSE);
}

bool CCoreFrameWindow::onDestroy(LRESULT& result) {
    if (m_closeAction)
        getSystem()->postAction(m_closeAction.get());
    return CCoreWindow::onDestroy(result);
}

bool CCoreFrameWindow::onSize(LRESULT& result, WPARAM sizeType) {
    bool handled = CCoreWindow::onSize(result, sizeType);
    PostMessageW(getHWND(), kUpdateShapeMessage, 0, 0);
    return handled;
}

bool CCoreFrameWindow::onWindowPosChanged(LRESULT&, WINDOWPOS*) {
    WINDOWPLACEMENT placement;
    placement.length = sizeof(placement);
    if (!GetWindowPlacement(getHWND(), &placement))
        return false;
    if (placement.showCmd == UINT(SW_SHOWMAXIMIZED))
        m_maximized = true;
    else if (isVisible())
        m_maximized = false;  // a hidden window keeps a pending maximise
    if (!m_maximized)
        m_restoreBounds = getRect();
    return false;
}

bool CCoreFrameWindow::handleMessage(LRESULT& result, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE && onCloseRequest()) {
        result = 0;
        return true;
    }
    if (message == kUpdateShapeMessage && m_shape)
        updateShape(false);
    return CCoreWindow::handleMessage(result, message, wParam, lParam);
}

bool CCoreFrameWindow::askListenersToClose(IFrameWindow* frame) {
    return askLastFirst(m_frameListeners, [frame](IFrameWindowListener* listener) {
        return listener->onFrameWindowClosing(frame);
    });
}

void CCoreFrameWindow::tellListenersClosed(IFrameWindow* frame) {
    notifyLastFirst(m_frameListeners, [frame](IFrameWindowListener* listener) {
        listener->onFrameWindowClosed(frame);
    });
}

bool CCoreFrameWindow::onCloseRequest() {
    P<CCoreFrameWindow> held(this);
    if (!askListenersToClose(m_frame))
        return true;
    tellListenersClosed(m_frame);
    return false;
}

}  // namespace peru::gui::win32
