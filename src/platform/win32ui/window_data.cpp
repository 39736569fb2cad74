// win32ui/window_data.cpp: window longs, properties, texts and menus.
#include "window_table.h"

namespace win32ui {
namespace {

// A name below 0x10000 is an integer atom, not a pointer, and must not be read as a string. Atom 5
// becomes the key "#5", so it reaches the same property as the string L"#5".
std::wstring propertyKey(LPCWSTR name) {
    if (reinterpret_cast<uintptr_t>(name) < 0x10000)
        return L"#" + std::to_wstring(reinterpret_cast<uintptr_t>(name));
    return name;
}

/// Reads or writes one long of the window; the 32-bit calls cannot carry a
/// procedure, so they refuse GWL_WNDPROC as 64-bit Windows does.
LONG_PTR accessLong(HWND handle, int index, const LONG_PTR* newValue, bool wide,
                    const char* function) {
    return guarded<LONG_PTR>(0, function, [&]() -> LONG_PTR {
        // Reads work from any thread, writes only from the window's own. The lookup has already
        // set the error code when it gives null.
        PWindow window = newValue ? findOwnWindow(handle) : findWindow(handle);
        if (!window)
            return 0;
        if (index == GWLP_WNDPROC && !wide) {
            setLastErrorCode(ERROR_INVALID_INDEX);
            return 0;
        }
        EHostChange change = EHostChange::style;
        bool notify = false;
        LONG_PTR previous;
        {
            // The scope ends before notifyHost, so the host's callback does not run with this lock
            // held.
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            switch (index) {
            case GWL_STYLE:
                // LONG sign-extends the style: 0x80000000 comes back as a negative LONG_PTR, as a
                // 32-bit caller expects.
                previous = LONG_PTR(LONG(window->style));
                if (newValue) {
                    window->style = DWORD(*newValue);
                    notify = true;
                }
                break;
            case GWL_EXSTYLE:
                previous = LONG_PTR(LONG(window->exStyle));
                if (newValue) {
                    window->exStyle = DWORD(*newValue);
                    notify = true;
                }
                break;
            case GWLP_ID:
                previous = window->id;
                if (newValue)
                    window->id = *newValue;
                break;
            case GWLP_USERDATA:
                previous = window->userData;
                if (newValue)
                    window->userData = *newValue;
                break;
            case GWLP_WNDPROC:
                previous = reinterpret_cast<LONG_PTR>(window->procedure);
                if (newValue)
                    window->procedure = reinterpret_cast<WNDPROC>(*newValue);
                break;
            case GWLP_HWNDPARENT:
                // A child reports its parent, a top-level window its owner. A write changes only
                // the owner; for a child it is ignored, though the call still succeeds.
                previous = reinterpret_cast<LONG_PTR>(window->parent ? window->parent
                                                                     : window->owner);
                if (newValue && !window->parent)
                    window->owner = reinterpret_cast<HWND>(*newValue);
                break;
            default:
                setLastErrorCode(ERROR_INVALID_INDEX);
                return 0;
            }
        }
        // Style changes of child windows go no further, because notifyHost drops windows that have
        // a parent.
        if (notify)
            notifyHost(handle, change);
        // A previous value of 0 looks like failure, so a successful write clears the error code.
        // This comes after notifyHost so that no code set during the callback remains.
        if (newValue)
            setLastErrorCode(ERROR_SUCCESS);
        return previous;
    });
}

}  // namespace

// The result keeps the low 32 bits. A pointer in GWLP_USERDATA needs GetWindowLongPtrW to come
// back whole.
LONG GetWindowLongW(HWND window, int index) {
    return LONG(accessLong(window, index, nullptr, false, "GetWindowLongW"));
}

LONG SetWindowLongW(HWND window, int index, LONG value) {
    // Identifiers and user data are sign-extended, so -1 stays -1 when read as a LONG_PTR; style
    // bits are widened as unsigned.
    LONG_PTR wide = value;
    if (index == GWL_STYLE || index == GWL_EXSTYLE)
        wide = LONG_PTR(DWORD(value));
    return LONG(accessLong(window, index, &wide, false, "SetWindowLongW"));
}

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
    return accessLong(window, index, nullptr, true, "GetWindowLongPtrW");
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
    return accessLong(window, index, &value, true, "SetWindowLongPtrW");
}

// Setting an existing name replaces its value. The window stores the bare handle and does not free
// it when it goes, so the data stays the caller's to release.
BOOL SetPropW(HWND handle, LPCWSTR name, HANDLE data) {
    return guarded<BOOL>(FALSE, "SetPropW", [&]() -> BOOL {
        PWindow window = findWindow(handle);
        if (!window || !name) {
            // For an unknown window, the code set by findWindow is left in place.
            if (window)
                setLastErrorCode(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        window->properties[propertyKey(name)] = data;
        return TRUE;
    });
}

// Null means either no such property or one stored as null.
HANDLE GetPropW(HWND handle, LPCWSTR name) {
    return guarded<HANDLE>(nullptr, "GetPropW", [&]() -> HANDLE {
        PWindow window = findWindow(handle);
        if (!window || !name)
            return nullptr;
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        auto found = window->properties.find(propertyKey(name));
        return found == window->properties.end() ? nullptr : found->second;
    });
}

// Hands the stored value back so that the caller can free what it refers to.
HANDLE RemovePropW(HWND handle, LPCWSTR name) {
    return guarded<HANDLE>(nullptr, "RemovePropW", [&]() -> HANDLE {
        PWindow window = findWindow(handle);
        if (!window || !name)
            return nullptr;
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        auto found = window->properties.find(propertyKey(name));
        if (found == window->properties.end())
            return nullptr;
        HANDLE data = found->second;
        window->properties.erase(found);
        return data;
    });
}

// The text travels as a message, so a subclassing procedure or a control can handle it;
// DefWindowProcW stores it otherwise.
BOOL SetWindowTextW(HWND window, LPCWSTR text) {
    if (!findOwnWindow(window))
        return FALSE;
    return BOOL(SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextW(HWND window, LPWSTR buffer, int capacity) {
    // Terminated before the checks, so a failed call still leaves the caller an empty string.
    if (buffer && capacity > 0)
        buffer[0] = L'\0';
    if (!findOwnWindow(window) || !buffer || capacity <= 0)
        return 0;
    // The capacity includes the terminator: with 4 and the text "Hello", DefWindowProcW writes
    // "Hel" and answers 3.
    return int(SendMessageW(window, WM_GETTEXT, WPARAM(capacity), reinterpret_cast<LPARAM>(buffer)));
}

// The terminator is not counted, so a buffer for GetWindowTextW needs one character more.
int GetWindowTextLengthW(HWND window) {
    if (!findOwnWindow(window))
        return 0;
    return int(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetMenu(HWND handle, HMENU menu) {
    return guarded<BOOL>(FALSE, "SetMenu", [&]() -> BOOL {
        PWindow window = findOwnWindow(handle);
        if (!window)
            return FALSE;
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        // A child has no menu: CreateWindowExW takes its menu argument as the control's
        // identifier.
        if (window->style & WS_CHILD) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        window->menu = menu;
        return TRUE;
    });
}

HMENU GetMenu(HWND handle) {
    PWindow window = findWindow(handle);
    if (!window || (window->style & WS_CHILD))
        return nullptr;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    return window->menu;
}

}  // namespace win32ui
