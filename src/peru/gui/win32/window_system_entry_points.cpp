/*
 * Looks up optional system functions by name and stores them as typed pointers. The lookup is a
 * parameter, so binding works the same with any table of functions, and a null pointer marks a
 * function that is not there.
 */
#include "peru/gui/win32/window_system_entry_points.h"

#include "win32ui_gdi.h"

namespace peru::gui::win32 {

void* lookUpSystemEntryPoint(win32ui::LPCWSTR library, const char* function) {
    // Libraries stay loaded for the process: the stand-in's modules are a
    // table, and real ones would be needed until exit anyway.
    win32ui::HMODULE module = win32ui::LoadLibraryW(library);
    // A null function name is only a probe for the library, so the module handle itself serves as
    // the non-null answer.
    if (!module || !function)
        return module;
    return win32ui::GetProcAddress(module, function);
}

namespace {

template <class TFunction>
void bindEntryPoint(EntryPointLookup lookup, win32ui::LPCWSTR library, const char* name,
                    TFunction& function) {
    // The target's declared type decides the signature and the compiler cannot check it against
    // the name, so both must match the real function. A null lookup result stays null.
    function = reinterpret_cast<TFunction>(lookup(library, name));
}

}  // namespace

SWindowSystemEntryPoints bindWindowSystemEntryPoints(EntryPointLookup lookup) {
    SWindowSystemEntryPoints bound;
    const win32ui::LPCWSTR user32 = L"user32.dll";
    // Without this library both pointers stay null, yet the theme functions are still tried.
    if (lookup(user32, nullptr)) {
        bindEntryPoint(lookup, user32, "TrackMouseEvent", bound.trackMouseEvent);
        bindEntryPoint(lookup, user32, "SetLayeredWindowAttributes",
                       bound.setLayeredWindowAttributes);
    }
    const win32ui::LPCWSTR uxtheme = L"uxtheme.dll";
    if (!lookup(uxtheme, nullptr))
        return bound;
    // Collected in a separate struct, so an incomplete set can be dropped whole. With six of the
    // seven found, the function answers bound, where all theme pointers are null.
    SWindowSystemEntryPoints theme;
    bindEntryPoint(lookup, uxtheme, "OpenThemeData", theme.openThemeData);
    bindEntryPoint(lookup, uxtheme, "DrawThemeBackground", theme.drawThemeBackground);
    bindEntryPoint(lookup, uxtheme, "IsThemeBackgroundPartiallyTransparent",
                   theme.isThemeBackgroundPartiallyTransparent);
    bindEntryPoint(lookup, uxtheme, "GetThemeBackgroundContentRect",
                   theme.getThemeBackgroundContentRect);
    bindEntryPoint(lookup, uxtheme, "GetThemeBackgroundExtent", theme.getThemeBackgroundExtent);
    bindEntryPoint(lookup, uxtheme, "DrawThemeText", theme.drawThemeText);
    bindEntryPoint(lookup, uxtheme, "CloseThemeData", theme.closeThemeData);
    if (theme.openThemeData && theme.drawThemeBackground &&
        theme.isThemeBackgroundPartiallyTransparent && theme.getThemeBackgroundContentRect &&
        theme.getThemeBackgroundExtent && theme.drawThemeText && theme.closeThemeData) {
        // This struct started empty, so the user32 pointers must be carried over before it
        // replaces bound.
        theme.trackMouseEvent = bound.trackMouseEvent;
        theme.setLayeredWindowAttributes = bound.setLayeredWindowAttributes;
        return theme;
    }
    return bound;
}

}  // namespace peru::gui::win32
