// peru/gui/win32/window_system_entry_points.h: the user32 and theme functions
// that the window system binds by name at start-up, each null when the
// system lacks it.
#pragma once

#include "peru_gui_win32_export.h"
#include "win32ui.h"
#include "win32ui_ole.h"

namespace peru::gui::win32 {

/// A theme handle of OpenThemeData.
using HTHEME = void*;

/// The bound functions. Theme drawing is all or nothing: either all seven
/// theme functions are set or none is.
struct PERU_GUI_WIN32_EXPORT SWindowSystemEntryPoints {
    using TrackMouseEventFunction = win32ui::BOOL (*)(win32ui::TRACKMOUSEEVENT* track);
    using SetLayeredWindowAttributesFunction = win32ui::BOOL (*)(win32ui::HWND window,
                                                                 win32ui::COLORREF key,
                                                                 win32ui::BYTE alpha,
                                                                 win32ui::DWORD flags);
    using OpenThemeDataFunction = HTHEME (*)(win32ui::HWND window, win32ui::LPCWSTR classes);
    using DrawThemeBackgroundFunction = win32ui::HRESULT (*)(HTHEME theme, win32ui::HDC dc,
                                                             int part, int state,
                                                             const win32ui::RECT* rect,
                                                             const win32ui::RECT* clip);
    using IsThemeBackgroundPartiallyTransparentFunction = win32ui::BOOL (*)(HTHEME theme,
                                                                            int part, int state);
    using ThemeRectFunction = win32ui::HRESULT (*)(HTHEME theme, win32ui::HDC dc, int part,
                                                   int state, const win32ui::RECT* in,
                                                   win32ui::RECT* out);
    using DrawThemeTextFunction = win32ui::HRESULT (*)(HTHEME theme, win32ui::HDC dc, int part,
                                                       int state, win32ui::LPCWSTR text,
                                                       int length, win32ui::DWORD flags,
                                                       win32ui::DWORD flags2,
                                                       const win32ui::RECT* rect);
    using CloseThemeDataFunction = win32ui::HRESULT (*)(HTHEME theme);

    TrackMouseEventFunction trackMouseEvent = nullptr;
    SetLayeredWindowAttributesFunction setLayeredWindowAttributes = nullptr;
    OpenThemeDataFunction openThemeData = nullptr;
    DrawThemeBackgroundFunction drawThemeBackground = nullptr;
    IsThemeBackgroundPartiallyTransparentFunction isThemeBackgroundPartiallyTransparent =
        nullptr;
    ThemeRectFunction getThemeBackgroundContentRect = nullptr;
    ThemeRectFunction getThemeBackgroundExtent = nullptr;
    DrawThemeTextFunction drawThemeText = nullptr;
    CloseThemeDataFunction closeThemeData = nullptr;

    bool hasTheme() const { return openThemeData != nullptr; }
};

/// Finds `function` in `library` ("user32.dll", "uxtheme.dll"); with a null
/// `function` it answers whether the library is there at all (non-null).
using EntryPointLookup = void* (*)(win32ui::LPCWSTR library, const char* function);

/// The system's own lookup: LoadLibraryW and GetProcAddress of the stand-in,
/// whose table answers; nothing is loaded from a file.
PERU_GUI_WIN32_EXPORT void* lookUpSystemEntryPoint(win32ui::LPCWSTR library,
                                                   const char* function);

/// Binds every entry point through `lookup`; a missing one stays null, and a
/// missing theme function nulls all seven.
PERU_GUI_WIN32_EXPORT SWindowSystemEntryPoints
bindWindowSystemEntryPoints(EntryPointLookup lookup);

}  // namespace peru::gui::win32
