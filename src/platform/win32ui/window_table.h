// win32ui/window_table.h: the records behind window handles, the classes,
// the input state, and the guard that keeps exceptions inside the stand-in.
// One recursive mutex guards all of it; window procedures are always called
// with it released.
#pragma once

#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "peru/win32/os/message_queue.h"
#include "win32ui.h"
#include "win32ui_host.h"
#include "win32ui_test.h"

namespace win32ui {

struct SWindowClass {
    std::wstring name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    HBRUSH background = nullptr;
    HCURSOR cursor = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
};

/// A window's own scroll bar (SB_HORZ or SB_VERT); shown by its style bit.
struct SScrollBar {
    int minimum = 0;
    int maximum = 0;
    UINT page = 0;
    int position = 0;
    int trackPosition = 0;
};

/// One window. Reached only through the table, by handle; the queue hands
/// its messages to `handleWindowMessage`, which calls the current procedure.
struct SWindow final : peru::win32::os::IWindowProcedure {
    HWND handle = nullptr;
    std::thread::id thread;
    DWORD threadId = 0;
    std::shared_ptr<const SWindowClass> windowClass;
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    std::wstring text;
    RECT rect;         // in the parent's client coordinates; screen for top-level windows
    RECT normalRect;   // where a minimised or maximised window goes back to
    bool restoreToMaximized = false;
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children;  // top of the Z-order first
    WNDPROC procedure = nullptr;
    std::map<std::wstring, HANDLE> properties;
    HFONT font = nullptr;
    HMENU menu = nullptr;
    std::vector<RECT> region;  // window coordinates; empty with hasRegion false: none
    bool hasRegion = false;
    BYTE alpha = 255;
    COLORREF colourKey = 0;
    DWORD layeredFlags = 0;
    RECT update;  // client coordinates; empty: nothing to paint
    bool eraseOnPaint = false;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    std::vector<uint32_t> surface;  // top-level windows: BGRA rows of the client area
    SIZE surfaceSize;
    bool destroying = false;
    SScrollBar scrollBars[2];  // SB_HORZ, SB_VERT
    // A built-in control's record, freed with the window even when a
    // subclassing procedure keeps WM_NCDESTROY from the control.
    std::shared_ptr<void> control;

    LRESULT handleWindowMessage(const MSG& message) override;
};

using PWindow = std::shared_ptr<SWindow>;

struct SUiState {
    std::recursive_mutex lock;
    std::unordered_map<HWND, PWindow> windows;
    std::map<std::wstring, std::shared_ptr<const SWindowClass>> classes;
    std::vector<HWND> topLevels;  // top of the Z-order first
    std::map<std::thread::id, HWND> focus;
    HWND capture = nullptr;
    HWND foreground = nullptr;
    HWND mouseLeaveTracked = nullptr;
    HWND lastMouseTarget = nullptr;
    POINT cursor;
    BYTE keys[256] = {};  // bit 7 down, bit 0 toggled
    int escapePresses = 0;  // a drag's loop sees a press between its rounds
    IDisplayHost* host = nullptr;
    std::vector<test::SAttachThreadInputCall> attachCalls;
    // The last press, for double clicks.
    HWND lastPressWindow = nullptr;
    UINT lastPressMessage = 0;
    int64_t lastPressTime = 0;
    POINT lastPressPoint;
    std::wstring clipboardText;  // what WM_PASTE inserts (win32ui_test.h sets it)
};

SUiState& state();

/// The pretend handle of the screen: no record, never in the queue.
HWND desktopHandle();

/// The window of `handle`, or null with ERROR_INVALID_WINDOW_HANDLE.
PWindow findWindow(HWND handle);
/// As `findWindow`, and only on the window's own thread (else null with
/// ERROR_WINDOW_OF_OTHER_THREAD): for every call that sends messages.
PWindow findOwnWindow(HWND handle);

/// Calls the window's current procedure, with the lock released; an
/// exception is logged and answers 0.
LRESULT callProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// The deepest visible, enabled window under a screen point, capture
/// ignored; lock held.
HWND windowUnderPoint(SUiState& ui, POINT screen);
/// The MK_ flags of the buttons and keys held now; lock held.
WPARAM mouseKeyFlags(const SUiState& ui);

/// Tells the display host of a change of a top-level window.
void notifyHost(HWND window, EHostChange change);
/// The top-level window that holds `window` (itself when top-level).
HWND topLevelOf(HWND window);

void setLastErrorCode(DWORD error);

inline bool isEmptyRect(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

/// Runs a stand-in body; an escaping exception is logged and gives `failed`.
template <class TResult, class TBody>
TResult guarded(TResult failed, const char* function, TBody&& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "win32ui: %s: %s\n", function, error.what());
    } catch (...) {
        std::fprintf(stderr, "win32ui: %s: unknown error\n", function);
    }
    return failed;
}

// Geometry helpers (geometry.cpp).
/// The non-client widths of a window of these styles, as AdjustWindowRectEx
/// adds them: left, top, right, bottom.
RECT nonClientInsets(DWORD style, DWORD exStyle, bool menu);
RECT clientRectInWindow(const SWindow& window);
/// The screen position of the window's client origin; lock held.
POINT clientOriginOnScreen(const SWindow& window);
/// Resizes a top-level window's backing surface to its client area.
void fitSurface(SWindow& window);
/// True when the window and its ancestors are visible; lock held.
bool visibleWithAncestors(const SWindow& window);

}  // namespace win32ui
