// win32ui/geometry.cpp: rectangles, positions, Z-order, showing, placement
// and hit testing.
#include <algorithm>

#include "window_table.h"

namespace win32ui {
namespace {

// Win32 keeps window coordinates and sizes within 16 bits.
constexpr int kCoordinateLimit = 32767;

// A value outside the range lands on the nearest limit: 40000 becomes 32767 and -40000 becomes
// -32767.
int limitCoordinate(int value) { return std::clamp(value, -kCoordinateLimit, kCoordinateLimit); }
// Negative sizes become 0, so a rectangle built from a limited size never has its right edge left
// of its left edge.
int limitSize(int value) { return std::clamp(value, 0, kCoordinateLimit); }

// Where Win32 parks minimised top-level windows, and their size.
constexpr LONG kMinimisedPosition = -32000;
// Together with the position this makes the parked rectangle run from -32000 to -31840 across and
// from -32000 to -31969 down.
constexpr LONG kMinimisedWidth = 160;
constexpr LONG kMinimisedHeight = 31;

// A child never counts as having a menu bar, even with `menu` set: in Win32 that creation
// parameter carries a child's identifier instead.
bool hasMenuBar(const SWindow& window) { return !(window.style & WS_CHILD) && window.menu; }

// Left and top are inside, right and bottom are not, so two rectangles that share an edge never
// both claim a point, and an empty one claims none.
bool contains(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

LONG width(const RECT& rect) { return rect.right - rect.left; }
LONG height(const RECT& rect) { return rect.bottom - rect.top; }

/// The rectangle a maximised window takes: the work area for a top-level
/// window, the parent's client area for a child.
RECT maximisedRect(const SWindow& window) {
    // The result for a child starts at (0, 0), because a child's rectangle is kept in its parent's
    // client coordinates.
    if (window.parent) {
        RECT client;
        GetClientRect(window.parent, &client);
        return client;
    }
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// Goes through SetWindowPos, so a move made here sends the same messages and host notices as one
// asked for by a caller. The null passed as `insertAfter` equals HWND_TOP and is ignored only
// because SWP_NOZORDER is added.
BOOL moveTo(HWND handle, const RECT& rect, UINT flags) {
    return SetWindowPos(handle, nullptr, rect.left, rect.top, width(rect), height(rect),
                        flags | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The sibling list runs from front to back, with the frontmost window first. From A, B, C, putting
// A after B first leaves B, C and then gives B, A, C. The caller holds the lock.
void applyZOrder(SUiState& ui, SWindow& window, HWND insertAfter) {
    std::vector<HWND>* siblings = &ui.topLevels;
    if (window.parent)
        siblings = &ui.windows[window.parent]->children;
    if (insertAfter == HWND_TOPMOST)
        window.exStyle |= WS_EX_TOPMOST;
    else if (insertAfter == HWND_NOTOPMOST)
        window.exStyle &= ~WS_EX_TOPMOST;
    // The window is taken out before its new place is looked up: this keeps it in the list once,
    // and erasing later would invalidate the iterator that `find` returns.
    siblings->erase(std::remove(siblings->begin(), siblings->end(), window.handle),
                    siblings->end());
    if (insertAfter == HWND_BOTTOM) {
        siblings->push_back(window.handle);
        return;
    }
    // A handle that is not among the siblings is not found, so the window goes to the front. The
    // same happens when a window is placed after itself, since it has just been removed.
    auto after = std::find(siblings->begin(), siblings->end(), insertAfter);
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST ||
        insertAfter == HWND_NOTOPMOST || after == siblings->end())
        siblings->insert(siblings->begin(), window.handle);
    else
        siblings->insert(after + 1, window.handle);
}

}  // namespace

// Works from styles alone, so it serves both live windows and AdjustWindowRectEx, which has no
// window. The edges add up from outside to inside, and the top also takes the caption and menu.
RECT nonClientInsets(DWORD style, DWORD exStyle, bool menu) {
    int edge = 0;
    if (exStyle & WS_EX_CLIENTEDGE)
        edge += GetSystemMetrics(SM_CXEDGE);
    if (exStyle & WS_EX_STATICEDGE)
        edge += GetSystemMetrics(SM_CXBORDER);
    // Only one frame kind counts, the sizing frame first. WS_CAPTION contains both WS_BORDER and
    // WS_DLGFRAME, so a captioned window without a sizing frame takes the dialog frame branch.
    if (style & WS_THICKFRAME)
        edge += GetSystemMetrics(SM_CXFRAME);
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        edge += GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        edge += GetSystemMetrics(SM_CXBORDER);
    RECT insets{edge, edge, edge, edge};
    // WS_CAPTION is two bits, so the whole mask is compared; a plain non-zero test would give a
    // title bar to a window that has only WS_BORDER.
    if ((style & WS_CAPTION) == WS_CAPTION)
        insets.top += GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION
                                                                   : SM_CYCAPTION);
    if (menu)
        insets.top += GetSystemMetrics(SM_CYMENU);
    return insets;
}

// The result is relative to the window's own top left corner. A 200 by 100 window with insets 4,
// 24, 4, 4 and no scroll bars has the client area {4, 24, 196, 96}.
RECT clientRectInWindow(const SWindow& window) {
    RECT insets = nonClientInsets(window.style, window.exStyle, hasMenuBar(window));
    RECT client{insets.left, insets.top, width(window.rect) - insets.right,
                height(window.rect) - insets.bottom};
    // Shown scroll bars take their room from the client area.
    if (window.style & WS_VSCROLL)
        client.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (window.style & WS_HSCROLL)
        client.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    // A window smaller than its borders gets an empty client area, not a negative one: at width 5
    // with insets of 4, right would be 1 and is raised to 4. fitSurface needs this, as it turns
    // the size into an unsigned element count.
    client.right = std::max(client.left, client.right);
    client.bottom = std::max(client.top, client.bottom);
    return client;
}

// Climbs the parent chain by recursion, since each child's rectangle is relative to its parent's
// client area. With the parent's client origin at (104, 74), a borderless child at (10, 10) starts
// at (114, 84). A parent missing from the table counts as (0, 0). The callers here hold the lock.
POINT clientOriginOnScreen(const SWindow& window) {
    POINT origin{0, 0};
    if (window.parent) {
        auto parent = state().windows.find(window.parent);
        if (parent != state().windows.end())
            origin = clientOriginOnScreen(*parent->second);
    }
    RECT client = clientRectInWindow(window);
    origin.x += window.rect.left + client.left;
    origin.y += window.rect.top + client.top;
    return origin;
}

// Works for top-level windows only and leaves a child's surface alone. It must run after `rect` or
// the styles change, because it derives the wanted size from them.
void fitSurface(SWindow& window) {
    if (window.parent)
        return;
    RECT client = clientRectInWindow(window);
    SIZE size{width(client), height(client)};
    // A plain move ends here, with the pixels and their buffer untouched.
    if (size.cx == window.surfaceSize.cx && size.cy == window.surfaceSize.cy)
        return;
    // The part both sizes share is kept; the rest starts black.
    std::vector<uint32_t> pixels(size_t(size.cx) * size_t(size.cy), 0);
    // Rows are copied one by one because the old and new row lengths differ. Going from 300 to 200
    // pixels wide, row y is read at y * 300 and written at y * 200, 200 pixels long.
    for (LONG y = 0; y < std::min(size.cy, window.surfaceSize.cy); ++y)
        std::copy_n(window.surface.begin() + y * window.surfaceSize.cx,
                    std::min(size.cx, window.surfaceSize.cx), pixels.begin() + y * size.cx);
    // The old buffer is freed when `pixels` goes out of scope, so a pointer taken into the surface
    // before a resize must not be used after it.
    window.surface.swap(pixels);
    window.surfaceSize = size;
}

// One hidden ancestor is enough to hide the window, whatever its own WS_VISIBLE says.
bool visibleWithAncestors(const SWindow& window) {
    const SWindow* current = &window;
    for (;;) {
        if (!(current->style & WS_VISIBLE))
            return false;
        if (!current->parent)
            return true;
        auto parent = state().windows.find(current->parent);
        // With a broken chain nothing shows that the window is on screen, so it counts as hidden.
        if (parent == state().windows.end())
            return false;
        current = parent->second.get();
    }
}

// Works in two locked steps with WM_WINDOWPOSCHANGING between them: the first builds the proposal,
// the second applies what the procedure made of it. Redraw, host notices and WM_WINDOWPOSCHANGED
// follow once the new state is stored.
BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    return guarded<BOOL>(FALSE, "SetWindowPos", [&]() -> BOOL {
        PWindow window = findOwnWindow(handle);
        if (!window)
            return FALSE;
        WINDOWPOS position;
        {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            // With SWP_NOMOVE or SWP_NOSIZE the caller's numbers are dropped and the current ones
            // filled in, so the procedure sees the window's real geometry.
            position = WINDOWPOS{handle,
                                 insertAfter,
                                 (flags & SWP_NOMOVE) ? window->rect.left : limitCoordinate(x),
                                 (flags & SWP_NOMOVE) ? window->rect.top : limitCoordinate(y),
                                 (flags & SWP_NOSIZE) ? width(window->rect) : limitSize(cx),
                                 (flags & SWP_NOSIZE) ? height(window->rect) : limitSize(cy),
                                 flags};
        }
        // Sent after the locked block ends, since the procedure may call back into the window
        // functions. It gets a pointer to `position` and may rewrite any field, including the
        // flags.
        if (!(flags & SWP_NOSENDCHANGING))
            callProcedure(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
        // The procedure may have destroyed the window while handling the message.
        if (!IsWindow(handle))
            return FALSE;
        bool visibilityChanged = false;
        bool geometryChanged = false;
        {
            SUiState& ui = state();
            std::lock_guard<std::recursive_mutex> locked(ui.lock);
            // What the procedure left is applied as it is: the limits bind
            // the caller's values only, as in Win32, where a procedure
            // rewriting WM_WINDOWPOSCHANGING gets larger windows.
            RECT target{position.x, position.y, 0, 0};
            // The procedure's sizes skipped limitSize, so negative ones are cut to 0 here.
            target.right = target.left + std::max(0, position.cx);
            target.bottom = target.top + std::max(0, position.cy);
            // Reads the flags as the procedure left them, and the position as it is now, because
            // the handler may have moved the window itself. Right and bottom are shifted first,
            // while the old left and top are still there: 10 to 60 moved to a left of 30 becomes
            // 30 to 80.
            if (position.flags & SWP_NOMOVE) {
                target.right += window->rect.left - target.left;
                target.bottom += window->rect.top - target.top;
                target.left = window->rect.left;
                target.top = window->rect.top;
            }
            // Comes after the position is settled, as right and bottom are measured from the final
            // left and top.
            if (position.flags & SWP_NOSIZE) {
                target.right = target.left + width(window->rect);
                target.bottom = target.top + height(window->rect);
            }
            // The flags are added when nothing differs, so `geometryChanged` and the
            // WM_WINDOWPOSCHANGED handler see real changes and not mere requests.
            if (target.left == window->rect.left && target.top == window->rect.top)
                position.flags |= SWP_NOMOVE;
            if (width(target) == width(window->rect) && height(target) == height(window->rect))
                position.flags |= SWP_NOSIZE;
            geometryChanged = (position.flags & (SWP_NOMOVE | SWP_NOSIZE)) !=
                              (SWP_NOMOVE | SWP_NOSIZE);
            window->rect = target;
            // The parked or maximised rectangle must not replace the one to restore to. ShowWindow
            // sets the style bits before it moves the window, so this test already sees the new
            // state.
            if (!IsIconic(handle) && !IsZoomed(handle))
                window->normalRect = target;
            if (!(position.flags & SWP_NOZORDER))
                applyZOrder(ui, *window, position.hwndInsertAfter);
            // Visibility counts as changed only when the bit flips; showing a visible window again
            // causes no redraw or visibility notice.
            if ((position.flags & SWP_SHOWWINDOW) && !(window->style & WS_VISIBLE)) {
                window->style |= WS_VISIBLE;
                visibilityChanged = true;
            } else if ((position.flags & SWP_HIDEWINDOW) && (window->style & WS_VISIBLE)) {
                window->style &= ~WS_VISIBLE;
                visibilityChanged = true;
            }
            // Written back so that WM_WINDOWPOSCHANGED reports the geometry that was applied, also
            // where a flag overrode the numbers.
            position.x = target.left;
            position.y = target.top;
            position.cx = width(target);
            position.cy = height(target);
            fitSurface(*window);
        }
        bool shown = visibilityChanged && (position.flags & SWP_SHOWWINDOW);
        // Hiding alone needs no repaint, whereas showing does even if the window stayed in place.
        if ((geometryChanged || shown) && !(position.flags & SWP_NOREDRAW))
            InvalidateRect(handle, nullptr, TRUE);
        if (visibilityChanged)
            notifyHost(handle, EHostChange::visibility);
        // A new place in the Z-order is also reported as a geometry change, even when the
        // rectangle is the same.
        if (geometryChanged || !(position.flags & SWP_NOZORDER))
            notifyHost(handle, EHostChange::geometry);
        // Sent even if nothing changed, and last, so the handler finds the rectangle, surface and
        // visibility up to date.
        callProcedure(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
        return TRUE;
    });
}

// Sets the minimise and maximise bits and picks the target rectangle under the lock, then lets
// SetWindowPos do the move and the showing. The result tells whether the window was visible
// before, not whether the call worked. Commands without a case, such as SW_SHOW, keep the
// rectangle and change only visibility.
BOOL ShowWindow(HWND handle, int command) {
    return guarded<BOOL>(FALSE, "ShowWindow", [&]() -> BOOL {
        PWindow window = findOwnWindow(handle);
        if (!window)
            return FALSE;
        BOOL wasVisible;
        RECT target;
        UINT showFlag;
        {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            wasVisible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
            target = window->rect;
            showFlag = command == SW_HIDE ? SWP_HIDEWINDOW : SWP_SHOWWINDOW;
            bool minimised = (window->style & WS_MINIMIZE) != 0;
            bool maximised = (window->style & WS_MAXIMIZE) != 0;
            switch (command) {
            case SW_SHOWMAXIMIZED:
                if (!maximised) {
                    // A minimised window's `rect` is the parked one, so `normalRect` keeps what
                    // was saved when it was minimised.
                    if (!minimised)
                        window->normalRect = window->rect;
                    window->style = (window->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
                }
                // Computed even when the window is already maximised, so a repeated call picks up
                // a changed work area or parent size.
                target = maximisedRect(*window);
                break;
            case SW_MINIMIZE:
            case SW_SHOWMINIMIZED:
            case SW_SHOWMINNOACTIVE:
                if (!minimised) {
                    // Coming from maximised, `normalRect` already holds the place to restore to
                    // and `rect` is the maximised one.
                    if (!maximised)
                        window->normalRect = window->rect;
                    // Remembered because the next line clears WS_MAXIMIZE; SW_RESTORE reads it to
                    // choose between the two earlier states.
                    window->restoreToMaximized = maximised;
                    window->style = (window->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
                }
                target = RECT{kMinimisedPosition, kMinimisedPosition,
                              kMinimisedPosition + kMinimisedWidth,
                              kMinimisedPosition + kMinimisedHeight};
                break;
            case SW_SHOWNORMAL:
            case SW_RESTORE:
                // For a window maximised before it was minimised, SW_RESTORE brings back the
                // maximised state while SW_SHOWNORMAL goes straight to `normalRect`. A window in
                // neither state keeps its rectangle.
                if (minimised && window->restoreToMaximized && command == SW_RESTORE) {
                    window->style = (window->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
                    target = maximisedRect(*window);
                } else if (minimised || maximised) {
                    window->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
                    target = window->normalRect;
                }
                break;
            default:
                break;
            }
        }
        // Called after the lock block, since the move runs window procedures.
        moveTo(handle, target, showFlag);
        return wasVisible;
    });
}

BOOL GetWindowPlacement(HWND handle, WINDOWPLACEMENT* placement) {
    PWindow window = findWindow(handle);
    if (!window || !placement)
        return FALSE;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    // Non-zero only for a minimised window that SW_RESTORE would bring back maximised.
    placement->flags = (window->style & WS_MINIMIZE) && window->restoreToMaximized ? 2 : 0;
    placement->showCmd = (window->style & WS_MINIMIZE)   ? SW_SHOWMINIMIZED
                         : (window->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                                                         : SW_SHOWNORMAL;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    // While minimised or maximised, `rect` is not the normal place, so the saved one is given.
    placement->rcNormalPosition = (window->style & (WS_MINIMIZE | WS_MAXIMIZE))
                                      ? window->normalRect
                                      : window->rect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND handle, const WINDOWPLACEMENT* placement) {
    PWindow window = findOwnWindow(handle);
    if (!window || !placement)
        return FALSE;
    bool restored;
    {
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        // Stored first, so a later ShowWindow that restores the window uses the new place.
        window->normalRect = placement->rcNormalPosition;
        restored = !(window->style & (WS_MINIMIZE | WS_MAXIMIZE));
    }
    // A minimised or maximised window given another command is not moved here: its new normal
    // place waits in `normalRect`.
    if (restored || placement->showCmd == SW_SHOWNORMAL || placement->showCmd == SW_RESTORE)
        moveTo(handle, placement->rcNormalPosition, 0);
    if (placement->showCmd != SW_SHOWNORMAL)
        ShowWindow(handle, int(placement->showCmd));
    return TRUE;
}

BOOL GetWindowRect(HWND handle, RECT* rect) {
    if (!rect)
        return FALSE;
    if (handle == desktopHandle()) {
        *rect = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        return TRUE;
    }
    PWindow window = findWindow(handle);
    if (!window)
        return FALSE;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    // A top-level rectangle is already in screen coordinates; a child's is shifted by its parent's
    // client origin.
    POINT base{0, 0};
    if (window->parent) {
        auto parent = state().windows.find(window->parent);
        if (parent != state().windows.end())
            base = clientOriginOnScreen(*parent->second);
    }
    *rect = RECT{base.x + window->rect.left, base.y + window->rect.top,
                 base.x + window->rect.right, base.y + window->rect.bottom};
    return TRUE;
}

BOOL GetClientRect(HWND handle, RECT* rect) {
    if (!rect)
        return FALSE;
    // The desktop has no borders and starts at (0, 0), so both of its rectangles are the same.
    if (handle == desktopHandle())
        return GetWindowRect(handle, rect);
    PWindow window = findWindow(handle);
    if (!window)
        return FALSE;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    // Only the size is kept; the client area's place inside the window is dropped, so left and top
    // are 0.
    RECT client = clientRectInWindow(*window);
    *rect = RECT{0, 0, width(client), height(client)};
    return TRUE;
}

BOOL IsWindowVisible(HWND handle) {
    PWindow window = findWindow(handle);
    if (!window)
        return FALSE;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    return visibleWithAncestors(*window) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND handle) {
    PWindow window = findWindow(handle);
    if (!window)
        return FALSE;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    // Looks at the window's own bit only; a disabled parent does not count.
    return (window->style & WS_DISABLED) ? FALSE : TRUE;
}

BOOL EnableWindow(HWND handle, BOOL enable) {
    return guarded<BOOL>(FALSE, "EnableWindow", [&]() -> BOOL {
        PWindow window = findOwnWindow(handle);
        if (!window)
            return FALSE;
        BOOL wasDisabled;
        {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            wasDisabled = (window->style & WS_DISABLED) ? TRUE : FALSE;
            // True when the window is already in the wanted state: enabling with `wasDisabled`
            // FALSE, or disabling with it TRUE. No message or notice is sent then.
            if (bool(enable) != bool(wasDisabled))
                return wasDisabled;
            if (enable)
                window->style &= ~WS_DISABLED;
            else
                window->style |= WS_DISABLED;
        }
        // Focus is taken away after the bit is set and before WM_ENABLE, so the handler does not
        // find a disabled window still focused.
        if (!enable && GetFocus() == handle)
            SetFocus(nullptr);
        callProcedure(handle, WM_ENABLE, WPARAM(enable ? 1 : 0), 0);
        notifyHost(handle, EHostChange::enabled);
        return wasDisabled;
    });
}

BOOL IsIconic(HWND handle) {
    PWindow window = findWindow(handle);
    return window && (window->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND handle) {
    PWindow window = findWindow(handle);
    return window && (window->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

HWND GetParent(HWND handle) {
    PWindow window = findWindow(handle);
    if (!window)
        return nullptr;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    if (window->style & WS_CHILD)
        return window->parent;
    // A popup answers with its owner; an overlapped window gives null even if it has one.
    return (window->style & WS_POPUP) ? window->owner : nullptr;
}

HWND GetDesktopWindow() { return desktopHandle(); }

// Looks at direct children only. The result is null outside the parent's client area, and the
// parent itself when no child is hit. For the desktop the candidates are the top-level windows and
// the point is a screen point.
HWND ChildWindowFromPointEx(HWND parentHandle, POINT point, UINT flags) {
    return guarded<HWND>(nullptr, "ChildWindowFromPointEx", [&]() -> HWND {
        SUiState& ui = state();
        std::lock_guard<std::recursive_mutex> locked(ui.lock);
        const std::vector<HWND>* children = &ui.topLevels;
        if (parentHandle != desktopHandle()) {
            PWindow parent = findWindow(parentHandle);
            if (!parent)
                return nullptr;
            RECT client = clientRectInWindow(*parent);
            if (!contains(RECT{0, 0, width(client), height(client)}, point))
                return nullptr;
            children = &parent->children;
        }
        // The list runs from front to back, so the first hit is the frontmost window. Skipped
        // children let the point through to those behind them.
        for (HWND childHandle : *children) {
            const SWindow& child = *ui.windows[childHandle];
            if (((flags & CWP_SKIPINVISIBLE) && !(child.style & WS_VISIBLE)) ||
                ((flags & CWP_SKIPDISABLED) && (child.style & WS_DISABLED)) ||
                ((flags & CWP_SKIPTRANSPARENT) && (child.exStyle & WS_EX_TRANSPARENT)))
                continue;
            if (contains(child.rect, point))
                return childHandle;
        }
        return parentHandle;
    });
}

namespace {

/// Moves a point by the window's client origin on the screen, `sign` times.
BOOL shiftByClientOrigin(HWND handle, POINT* point, int sign) {
    if (!point)
        return FALSE;
    // The desktop's origin is (0, 0), so the point is already right.
    if (handle == desktopHandle())
        return TRUE;
    PWindow window = findWindow(handle);
    if (!window)
        return FALSE;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    POINT origin = clientOriginOnScreen(*window);
    // A sign of 1 turns client into screen coordinates, and -1 does the reverse.
    point->x += sign * origin.x;
    point->y += sign * origin.y;
    return TRUE;
}

}  // namespace

BOOL ScreenToClient(HWND handle, POINT* point) { return shiftByClientOrigin(handle, point, -1); }

BOOL ClientToScreen(HWND handle, POINT* point) { return shiftByClientOrigin(handle, point, 1); }

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect) {
        setLastErrorCode(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RECT insets = nonClientInsets(style, exStyle, menu != FALSE);
    // Grows a client rectangle by what clientRectInWindow takes off, scroll bars aside: {0, 0,
    // 100, 50} with insets 4, 24, 4, 4 becomes {-4, -24, 104, 54}.
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}

}  // namespace win32ui
