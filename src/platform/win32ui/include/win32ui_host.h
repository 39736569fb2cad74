// win32ui_host.h: what a display host (the wx host, or none) gives the
// stand-in and reads from it. Without a host the screen is 1920x1080, the
// work area is the whole screen and the resolution is 96 DPI.
#pragma once

#include <vector>

#include "win32ui.h"

namespace win32ui {

/// What changed in a top-level window.
enum class EHostChange {
    created,
    destroyed,
    visibility,
    geometry,
    text,
    style,
    enabled,
    layered,
    region,
    icon,
    foreground,
    surface,
    systemMove,
};

/// Shows top-level windows. Called on the windows' thread, with no lock of
/// the stand-in held.
class WIN32UI_EXPORT IDisplayHost {
public:
    virtual ~IDisplayHost() = default;
    virtual RECT getScreenRect() = 0;
    virtual RECT getWorkArea() = 0;
    virtual int getDpi() = 0;
    virtual void onTopLevelChanged(HWND window, EHostChange change) = 0;
};

/// Installs the host (null: none). The host must outlive its installation.
WIN32UI_EXPORT void setDisplayHost(IDisplayHost* host);

/// A top-level window's backing surface: BGRA rows, top-down, of its client
/// area. The pointer stays valid until the window is resized or destroyed.
struct SBackingSurface {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes per row
};
/// False for a child, stale or foreign window.
WIN32UI_EXPORT bool getBackingSurface(HWND window, SBackingSurface* surface);
/// Tells the host that the surface changed inside `rect` (null: all).
WIN32UI_EXPORT void presentSurface(HWND window, const RECT* rect);
/// The icon set with WM_SETICON, or the class icon; null for none.
WIN32UI_EXPORT HICON getWindowIcon(HWND window, bool big);
/// The window's region as rectangles in window coordinates; false when it
/// has none.
WIN32UI_EXPORT bool getWindowRegionRects(HWND window, std::vector<RECT>* rects);
/// Top-level windows, top of the Z-order first.
WIN32UI_EXPORT std::vector<HWND> getTopLevelWindows();
/// The window that files dropped at a screen point reach (see
/// `test::dropFiles`): the window under the point or its nearest ancestor
/// with WS_EX_ACCEPTFILES; null when none accepts them.
WIN32UI_EXPORT HWND findFileDropWindow(POINT screen);

}  // namespace win32ui
