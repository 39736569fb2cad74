// peru/gui/win32/core_window_geometry.cpp: the core window's position, size
// and border conversions. Windows of the toolkit may be larger than Win32's
// 16-bit limits, and a top-level window minimised by the user keeps the
// rectangle asked of it until it is restored.
#include "peru/gui/win32/core_window.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

/// The largest size SetWindowPos keeps without help.
constexpr int kLargestPlainSize = 32766;

DWORD styleOf(HWND hwnd) { return DWORD(GetWindowLongW(hwnd, GWL_STYLE)); }

CRect toRect(const RECT& rect) {
    return CRect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

bool CCoreWindow::isTopLevel() { return !(styleOf(m_hwnd) & WS_CHILD); }

bool CCoreWindow::isMinimised() {
    WINDOWPLACEMENT placement;
    if (!GetWindowPlacement(m_hwnd, &placement))
        return false;
    return placement.showCmd == UINT(SW_MINIMIZE) || placement.showCmd == UINT(SW_SHOWMINIMIZED);
}

void CCoreWindow::moveWindow(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (isTopLevel()) {
        if (!(flags & SWP_NOSIZE)) {
            m_restoreRect.right = m_restoreRect.left + cx;
            m_restoreRect.bottom = m_restoreRect.top + cy;
        }
        if (!(flags & SWP_NOMOVE)) {
            int width = m_restoreRect.right - m_restoreRect.left;
            int height = m_restoreRect.bottom - m_restoreRect.top;
            m_restoreRect = RECT{x, y, x + width, y + height};
        }
        if (isMinimised()) {
            m_restorePending = true;
            flags |= SWP_NOMOVE | SWP_NOSIZE;
        }
    }
    if (!(flags & SWP_NOSIZE)) {
        m_widthOverride = cx > kLargestPlainSize;
        m_requestedWidth = cx;
        m_heightOverride = cy > kLargestPlainSize;
        m_requestedHeight = cy;
    }
    if (!(flags & SWP_NOMOVE)) {
        m_moveOverride = true;
        m_requestedX = x;
        m_requestedY = y;
    }
    SetWindowPos(m_hwnd, insertAfter, x, y, cx, cy, flags);
    m_widthOverride = false;
    m_heightOverride = false;
    m_moveOverride = false;
}

bool CCoreWindow::onWindowPosChanging(LRESULT& result, WINDOWPOS* position) {
    if (!position)
        return false;
    bool applied = false;
    if (m_widthOverride) {
        position->cx = m_requestedWidth;
        applied = true;
    }
    if (m_heightOverride) {
        position->cy = m_requestedHeight;
        applied = true;
    }
    if (m_moveOverride) {
        position->x = m_requestedX;
        position->y = m_requestedY;
        applied = true;
    }
    if (applied)
        result = 0;
    return applied;
}

RECT CCoreWindow::windowRect() {
    if (!isTopLevel()) {
        RECT rect;
        GetWindowRect(m_hwnd, &rect);
        return rect;
    }
    if (!isMinimised())
        GetWindowRect(m_hwnd, &m_restoreRect);
    return m_restoreRect;
}

void CCoreWindow::setPosition(const CPoint& position) {
    m_settingRect = true;
    moveWindow(nullptr, position.x, position.y, 0, 0,
               SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE);
    m_settingRect = false;
}

void CCoreWindow::setSize(const CSize& size) {
    m_settingRect = true;
    moveWindow(nullptr, 0, 0, size.width, size.height,
               SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
    m_settingRect = false;
}

void CCoreWindow::setRect(const CRect& rect) {
    m_settingRect = true;
    moveWindow(nullptr, rect.x, rect.y, rect.width, rect.height,
               SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOZORDER);
    m_settingRect = false;
}

CPoint CCoreWindow::getPosition() {
    RECT rect = windowRect();
    POINT corner{rect.left, rect.top};
    if (HWND parent = GetParent(m_hwnd); parent && !isTopLevel())
        ScreenToClient(parent, &corner);
    return CPoint{corner.x, corner.y};
}

CSize CCoreWindow::getSize() {
    RECT rect = windowRect();
    return CSize{rect.right - rect.left, rect.bottom - rect.top};
}

CRect CCoreWindow::getRect() {
    CRect rect = toRect(windowRect());
    if (!isTopLevel()) {
        POINT corner{rect.x, rect.y};
        ScreenToClient(GetParent(m_hwnd), &corner);
        rect.x = corner.x;
        rect.y = corner.y;
    }
    return rect;
}

CRect CCoreWindow::getClientRect() {
    RECT rect;
    GetClientRect(m_hwnd, &rect);
    return toRect(rect);
}

CPoint CCoreWindow::getClientOrigin() {
    POINT origin{0, 0};
    ClientToScreen(m_hwnd, &origin);
    RECT rect;
    GetWindowRect(m_hwnd, &rect);
    return CPoint{origin.x - rect.left, origin.y - rect.top};
}

void CCoreWindow::placeAt(const CPoint& position) {
    CRect wanted{position.x, position.y, m_sizeRequest.width, m_sizeRequest.height};
    CRect current = getRect();
    if (wanted.x != current.x || wanted.y != current.y || wanted.width != current.width ||
        wanted.height != current.height)
        setRect(wanted);
}

CSize CCoreWindow::clientToWindowSize(const CSize& size) {
    DWORD style = styleOf(m_hwnd);
    DWORD exStyle = DWORD(GetWindowLongW(m_hwnd, GWL_EXSTYLE));
    if ((style & WS_CAPTION) == WS_CAPTION || (exStyle & WS_EX_TOOLWINDOW) ||
        (style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) {
        RECT rect{0, 0, size.width, size.height};
        AdjustWindowRectEx(&rect, style, GetMenu(m_hwnd) ? TRUE : FALSE, exStyle);
        return CSize{rect.right - rect.left, rect.bottom - rect.top};
    }
    int cx = 0;
    int cy = 0;
    if (exStyle & (WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)) {
        cx = GetSystemMetrics(SM_CXEDGE);
        cy = GetSystemMetrics(SM_CYEDGE);
    } else if ((exStyle & WS_EX_DLGMODALFRAME) || (style & WS_DLGFRAME)) {
        cx = GetSystemMetrics(SM_CXDLGFRAME);
        cy = GetSystemMetrics(SM_CYDLGFRAME);
    } else if (style & WS_BORDER) {
        cx = GetSystemMetrics(SM_CXBORDER);
        cy = GetSystemMetrics(SM_CYBORDER);
    }
    return CSize{size.width + 2 * cx, size.height + 2 * cy};
}

CSize CCoreWindow::windowToClientSize(const CSize& size) {
    // Probed through the interface, so a control's own conversion applies.
    CSize probe = static_cast<ICoreWindow*>(this)->clientToWindowSize(CSize{100, 100});
    return CSize{size.width - (probe.width - 100), size.height - (probe.height - 100)};
}

void CCoreWindow::notifyRect() {
    m_listeners.rect().notify(
        [this](IWindowRectListener* listener) { listener->windowRectChanged(m_window); });
}

bool CCoreWindow::onMove(LRESULT&) {
    if (!m_settingRect && !(m_inSizeMove && m_rectNotifyAtEnd))
        notifyRect();
    return false;
}

bool CCoreWindow::onSize(LRESULT&, WPARAM sizeType) {
    if (!m_restorePending || sizeType == SIZE_MINIMIZED) {
        windowRect();
    } else if (sizeType != SIZE_RESTORED) {
        m_restorePending = false;
        windowRect();
    } else {
        // Applied once the restore is complete.
        PostMessageW(m_hwnd, kApplyPendingRestoreMessage, 0, 0);
    }
    if (!m_settingRect && !(m_inSizeMove && m_rectNotifyAtEnd))
        notifyRect();
    return false;
}

bool CCoreWindow::onEnterSizeMove(LRESULT&) {
    m_inSizeMove = true;
    return false;
}

bool CCoreWindow::onExitSizeMove(LRESULT&) {
    m_inSizeMove = false;
    if (m_rectNotifyAtEnd)
        notifyRect();
    return false;
}

void CCoreWindow::applyPendingRestore() {
    if (!m_restorePending || isMinimised())
        return;
    m_restorePending = false;
    moveWindow(nullptr, m_restoreRect.left, m_restoreRect.top,
               m_restoreRect.right - m_restoreRect.left, m_restoreRect.bottom - m_restoreRect.top,
               SWP_NOACTIVATE | SWP_NOZORDER);
}

}  // namespace peru::gui::win32
