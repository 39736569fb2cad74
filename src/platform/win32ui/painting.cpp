// win32ui/painting.cpp: update regions (kept as their bounding rectangle),
// the WM_PAINT the loop makes from them, and the top-level windows' backing
// surfaces.
#include <algorithm>

#include "message_loop.h"
#include "win32ui_gdi.h"
#include "window_table.h"

namespace win32ui {
namespace {

// Empty rectangles are left out because their corners would still count: joining {0,0,0,0} with
// {10,10,20,20} by minimum and maximum would stretch the result to the origin.
RECT unite(const RECT& first, const RECT& second) {
    if (isEmptyRect(first))
        return second;
    if (isEmptyRect(second))
        return first;
    return RECT{std::min(first.left, second.left), std::min(first.top, second.top),
                std::max(first.right, second.right), std::max(first.bottom, second.bottom)};
}

// Rectangles that do not meet give crossed edges: {0,0,10,10} with {20,0,30,10} yields left 20 and
// right 10. Such results become the zero rectangle.
RECT intersect(const RECT& first, const RECT& second) {
    RECT result{std::max(first.left, second.left), std::max(first.top, second.top),
                std::min(first.right, second.right), std::min(first.bottom, second.bottom)};
    return isEmptyRect(result) ? RECT{} : result;
}

// The client area moved to the origin, since update regions are kept in client coordinates.
RECT clientBox(const SWindow& window) {
    RECT client = clientRectInWindow(window);
    return RECT{0, 0, client.right - client.left, client.bottom - client.top};
}

// A hidden window keeps its update region, so it becomes due for painting once it and its
// ancestors are visible.
bool paintable(const SWindow& window) {
    return !window.destroying && !isEmptyRect(window.update) && visibleWithAncestors(window);
}

/// The windows of the tree under `handle`, parents first; lock held.
void collectTree(HWND handle, std::vector<HWND>& into) {
    into.push_back(handle);
    auto found = state().windows.find(handle);
    if (found == state().windows.end())
        return;
    for (HWND child : found->second->children)
        collectTree(child, into);
}

}  // namespace

bool findPaintMessage(MSG& message, HWND filter) {
    SUiState& ui = state();
    std::lock_guard<std::recursive_mutex> locked(ui.lock);
    std::vector<HWND> order;
    // The order decides who paints first: top-level windows as listed, each one followed by its
    // descendants.
    for (HWND top : ui.topLevels)
        collectTree(top, order);
    std::thread::id self = std::this_thread::get_id();
    for (HWND handle : order) {
        const SWindow& window = *ui.windows[handle];
        // A filter matches that one window and not its children. The update region is left as it
        // is, so the same window is reported again until it is validated.
        if (window.thread == self && (!filter || filter == handle) && paintable(window)) {
            message = MSG{handle, WM_PAINT, 0, 0, peru::win32::os::monotonicMilliseconds()};
            return true;
        }
    }
    return false;
}

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
    return guarded<BOOL>(FALSE, "InvalidateRect", [&]() -> BOOL {
        // The loop makes the WM_PAINT when it next looks, on the window's
        // thread, which is the only one that invalidates.
        PWindow window = findOwnWindow(handle);
        if (!window)
            return FALSE;
        {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            RECT box = clientBox(*window);
            // Clipping to the client area means a rectangle wholly outside adds nothing to the
            // update region.
            RECT area = rect ? intersect(*rect, box) : box;
            // The union is a bounding box: {0,0,10,10} and {50,50,60,60} become {0,0,60,60},
            // including the space between them.
            window->update = unite(window->update, area);
            // Sticky: a later call without erase does not cancel an erase already asked for.
            window->eraseOnPaint = window->eraseOnPaint || erase;
        }
        return TRUE;
    });
}

BOOL ValidateRect(HWND handle, const RECT* rect) {
    PWindow window = findWindow(handle);
    if (!window)
        return FALSE;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    // A bounding rectangle cannot lose a part: only what covers it clears it.
    if (!rect || (rect->left <= window->update.left && rect->top <= window->update.top &&
                  rect->right >= window->update.right && rect->bottom >= window->update.bottom)) {
        // With an update of {10,10,50,50}, validating {0,0,50,50} clears it, while {10,10,30,50}
        // leaves all of it in place.
        window->update = RECT{};
        window->eraseOnPaint = false;
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND handle, RECT* rect, BOOL erase) {
    PWindow window = findOwnWindow(handle);
    if (!window)
        return FALSE;
    bool sendErase;
    RECT update;
    {
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        update = window->update;
        // The flag is cleared under the lock before WM_ERASEBKGND is sent, so a nested call from
        // the window procedure does not send it again. The message itself goes out after the lock
        // is released.
        sendErase = erase && window->eraseOnPaint && !isEmptyRect(update);
        if (sendErase)
            window->eraseOnPaint = false;
    }
    if (rect)
        *rect = update;
    if (sendErase) {
        // The procedure erases through the DC it is given, as in Win32; this
        // one covers the whole client area, not only the update.
        HDC dc = GetDC(handle);
        callProcedure(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        if (dc)
            ReleaseDC(handle, dc);
    }
    // Answers from the copy taken before the erase, whatever the procedure did to the region
    // meanwhile.
    return isEmptyRect(update) ? FALSE : TRUE;
}

BOOL UpdateWindow(HWND handle) {
    PWindow window = findOwnWindow(handle);
    if (!window)
        return FALSE;
    // Decided under the lock but acted on outside it, so the window procedure runs without this
    // function holding the lock. WM_PAINT goes straight to the procedure, not through the queue.
    bool due;
    {
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        due = paintable(*window);
    }
    if (due)
        callProcedure(handle, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL RedrawWindow(HWND handle, const RECT* rect, HRGN, UINT flags) {
    return guarded<BOOL>(FALSE, "RedrawWindow", [&]() -> BOOL {
        if (!findOwnWindow(handle))
            return FALSE;
        // The handles are copied first, because the procedures called below may create or destroy
        // windows while the list is being walked.
        std::vector<HWND> windows;
        {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            if (flags & RDW_ALLCHILDREN)
                collectTree(handle, windows);
            else
                windows.push_back(handle);
        }
        for (HWND window : windows) {
            // The rectangle is in the client coordinates of the window named in the call, so it
            // fits that window alone; children are marked whole.
            const RECT* area = window == handle ? rect : nullptr;
            if (flags & RDW_INVALIDATE)
                InvalidateRect(window, area, (flags & RDW_ERASE) ? TRUE : FALSE);
            if (flags & RDW_VALIDATE)
                ValidateRect(window, area);
        }
        // A separate pass, so every window is marked before the first one paints, parents ahead of
        // children.
        if (flags & RDW_UPDATENOW)
            for (HWND window : windows)
                UpdateWindow(window);
        return TRUE;
    });
}

bool getBackingSurface(HWND handle, SBackingSurface* surface) {
    PWindow window = findWindow(handle);
    if (!window || !surface)
        return false;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    // Only top-level windows have a surface to hand out; a child is refused.
    if (window->parent)
        return false;
    // Points at the window's own pixels, not a copy, so it is good only while that storage is
    // neither resized nor freed. The stride is in bytes, at 4 per pixel.
    surface->pixels = window->surface.data();
    surface->width = window->surfaceSize.cx;
    surface->height = window->surfaceSize.cy;
    surface->stride = window->surfaceSize.cx * 4;
    return true;
}

// Drawing in a child ends up on its top-level window's surface, so that is the window the host is
// told about.
void presentSurface(HWND handle, const RECT*) {
    // The host repaints the whole client area; surfaces are small enough.
    notifyHost(topLevelOf(handle), EHostChange::surface);
}

HICON getWindowIcon(HWND handle, bool big) {
    PWindow window = findWindow(handle);
    if (!window)
        return nullptr;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    // The window's own icon comes first, then the class icon of the same size. A missing small
    // icon is not replaced by the big one, so the result may be null.
    HICON icon = big ? window->bigIcon : window->smallIcon;
    if (!icon)
        icon = big ? window->windowClass->icon : window->windowClass->smallIcon;
    return icon;
}

}  // namespace win32ui
