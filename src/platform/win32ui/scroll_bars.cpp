// win32ui/scroll_bars.cpp: the standard scroll bars of any window (SB_HORZ,
// SB_VERT): range, page, position and track position kept on the window,
// visibility as its WS_HSCROLL/WS_VSCROLL bits, and the user's bar clicks and
// thumb drags for tests.
#include <algorithm>

#include "win32ui_value_controls.h"
#include "window_table.h"

namespace win32ui {
namespace {

/// The largest position: a full page must still fit into the range.
int maximumScrollPosition(const SScrollBar& bar) {
    // Scrolled to position p, the window shows p to p + page - 1. A range of 0 to 99 with page 10
    // therefore ends at position 90. Page 0 is handled apart because the field is unsigned and
    // subtracting one would wrap.
    int page = bar.page > 0 ? int(bar.page) - 1 : 0;
    return std::max(bar.minimum, bar.maximum - page);
}

int limitScrollPosition(const SScrollBar& bar, int position) {
    // The upper bound is never below the minimum, which std::clamp requires.
    return std::clamp(position, bar.minimum, maximumScrollPosition(bar));
}

/// The bar of `window`, or null (with ERROR_INVALID_PARAMETER for a bar
/// other than SB_HORZ and SB_VERT); lock held.
SScrollBar* scrollBarOf(SWindow& window, int bar) {
    if (bar != SB_HORZ && bar != SB_VERT) {
        setLastErrorCode(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // SB_HORZ is 0 and SB_VERT is 1, so a checked bar value is also the array index.
    return &window.scrollBars[bar];
}

// Packs the code into the low word and the position into the high word. Only 16 bits of the
// position fit: 70000 arrives as 4464, so a handler needing the full value must ask GetScrollInfo.
// The zero lParam marks a window's own bar, not a scroll bar control.
void sendBarScroll(HWND window, int bar, int code, int position) {
    SendMessageW(window, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL,
                 WPARAM(code & 0xFFFF) | (WPARAM(position & 0xFFFF) << 16), 0);
}

}  // namespace

// Visibility lives only in the window's style bits; the range, page and position are untouched and
// survive hiding. SB_BOTH changes both bars in one step.
BOOL ShowScrollBar(HWND handle, int bar, BOOL show) {
    return guarded<BOOL>(FALSE, "ShowScrollBar", [&]() -> BOOL {
        PWindow window = findOwnWindow(handle);
        if (!window)
            return FALSE;
        DWORD bits = bar == SB_HORZ   ? WS_HSCROLL
                     : bar == SB_VERT ? WS_VSCROLL
                     : bar == SB_BOTH ? (WS_HSCROLL | WS_VSCROLL)
                                      : 0;
        if (!bits) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            DWORD style = show ? (window->style | bits) : (window->style & ~bits);
            // Nothing changed, so the surface is not fitted again and no repaint is asked for.
            if (style == window->style)
                return TRUE;
            window->style = style;
            // The surface is fitted under the same lock that changes the style, so both agree for
            // others who take the lock.
            fitSurface(*window);
        }
        InvalidateRect(handle, nullptr, TRUE);
        return TRUE;
    });
}

// Applies the fields chosen by fMask in a fixed order: range, page, then position, as each is
// limited by the ones before it. Returns the position after limiting, so 95 in a range of 0 to 99
// with page 10 returns 90.
int SetScrollInfo(HWND handle, int bar, const SCROLLINFO* info, BOOL redraw) {
    return guarded<int>(0, "SetScrollInfo", [&]() -> int {
        PWindow window = findOwnWindow(handle);
        if (!window)
            return 0;
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        SScrollBar* scrollBar = scrollBarOf(*window, bar);
        if (!scrollBar || !info || info->cbSize != sizeof(SCROLLINFO)) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return 0;
        }
        if (info->fMask & SIF_RANGE) {
            scrollBar->minimum = info->nMin;
            // A reversed range shrinks to the single position nMin, so maximum is never below
            // minimum.
            scrollBar->maximum = std::max(info->nMin, info->nMax);
        }
        if (info->fMask & SIF_PAGE)
            scrollBar->page = info->nPage;
        // The page never exceeds the range.
        auto range = unsigned(scrollBar->maximum - scrollBar->minimum + 1);
        // Runs on each call, not just with SIF_PAGE, because a new range may be smaller than the
        // page kept from before. Both ends count: 0 to 99 is 100 units.
        scrollBar->page = std::min(scrollBar->page, range);
        if (info->fMask & SIF_POS)
            scrollBar->position = info->nPos;
        // Also needed without SIF_POS: if the range shrinks from 0..99 to 0..49 with page 10, an
        // old position of 90 must come down to 40.
        scrollBar->position = limitScrollPosition(*scrollBar, scrollBar->position);
        if (redraw)
            InvalidateRect(handle, nullptr, TRUE);
        return scrollBar->position;
    });
}

// Fills just the fields chosen by fMask and leaves the others as the caller had them. cbSize must
// be set beforehand.
BOOL GetScrollInfo(HWND handle, int bar, SCROLLINFO* info) {
    return guarded<BOOL>(FALSE, "GetScrollInfo", [&]() -> BOOL {
        PWindow window = findOwnWindow(handle);
        if (!window)
            return FALSE;
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        SScrollBar* scrollBar = scrollBarOf(*window, bar);
        if (!scrollBar || !info || info->cbSize != sizeof(SCROLLINFO)) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        if (info->fMask & SIF_RANGE) {
            info->nMin = scrollBar->minimum;
            info->nMax = scrollBar->maximum;
        }
        if (info->fMask & SIF_PAGE)
            info->nPage = scrollBar->page;
        if (info->fMask & SIF_POS)
            info->nPos = scrollBar->position;
        if (info->fMask & SIF_TRACKPOS)
            info->nTrackPos = scrollBar->trackPosition;
        return TRUE;
    });
}

// Returns the position before the change, unlike SetScrollInfo, which returns the new one. A
// result of 0 can be a real position or a failure.
int SetScrollPos(HWND handle, int bar, int position, BOOL redraw) {
    return guarded<int>(0, "SetScrollPos", [&]() -> int {
        PWindow window = findOwnWindow(handle);
        if (!window)
            return 0;
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        SScrollBar* scrollBar = scrollBarOf(*window, bar);
        if (!scrollBar)
            return 0;
        int previous = scrollBar->position;
        scrollBar->position = limitScrollPosition(*scrollBar, position);
        if (redraw)
            InvalidateRect(handle, nullptr, TRUE);
        return previous;
    });
}

int GetScrollPos(HWND handle, int bar) {
    return guarded<int>(0, "GetScrollPos", [&]() -> int {
        PWindow window = findOwnWindow(handle);
        if (!window)
            return 0;
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        SScrollBar* scrollBar = scrollBarOf(*window, bar);
        return scrollBar ? scrollBar->position : 0;
    });
}

namespace test {

// Sends what a click on the bar would send and does not move the position itself; that is left to
// the window's handler. SB_ENDSCROLL closes the action.
void clickScrollBar(HWND window, int bar, int code) {
    if (bar != SB_HORZ && bar != SB_VERT)
        return;
    sendBarScroll(window, bar, code, 0);
    sendBarScroll(window, bar, SB_ENDSCROLL, 0);
}

void dragScrollThumb(HWND handle, int bar, int position) {
    PWindow window = findOwnWindow(handle);
    if (!window || (bar != SB_HORZ && bar != SB_VERT))
        return;
    int track;
    {
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        SScrollBar& scrollBar = window->scrollBars[bar];
        // Stored before any message goes out, so a handler asking for SIF_TRACKPOS gets the full
        // value. The bar's position stays as it is until the handler sets it.
        track = scrollBar.trackPosition = limitScrollPosition(scrollBar, position);
    }
    // Sent outside the locked block, since the handler may run lengthy code. The order is that of
    // a real drag: track, drop, end.
    sendBarScroll(handle, bar, SB_THUMBTRACK, track);
    sendBarScroll(handle, bar, SB_THUMBPOSITION, track);
    sendBarScroll(handle, bar, SB_ENDSCROLL, 0);
}

}  // namespace test
}  // namespace win32ui
