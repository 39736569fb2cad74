// win32ui/shapes.cpp: layered windows, and the table of functions that
// Win32 code looks up by name, with the libraries that hold them.
#include <algorithm>
#include <cstring>
#include <cwctype>

#include "gdi_objects.h"

namespace win32ui {
namespace {

// A row of the table in findEntryPoint. The pointer has lost its type, so the caller must cast it
// back to the exact signature before calling.
struct SEntryPoint {
    const char* name;
    void* function;
};

struct SLibrary {
    const wchar_t* name;
    HMODULE handle;
};

/// The libraries Win32 code loads by name; their handles are keys, never
/// pointers, and nothing is loaded from a file.
const SLibrary kLibraries[] = {
    {L"user32.dll", reinterpret_cast<HMODULE>(uintptr_t(0x7101))},
    {L"msimg32.dll", reinterpret_cast<HMODULE>(uintptr_t(0x7102))},
};

bool sameNameIgnoringCase(const wchar_t* a, const wchar_t* b) {
    for (; *a && *b; ++a, ++b)
        if (std::towlower(wint_t(*a)) != std::towlower(wint_t(*b)))
            return false;
    // The loop stops at the end of the shorter name, so both must have ended here to match.
    // "USER32.DLL" matches "user32.dll", but "user32" stops against the dot and does not.
    return *a == *b;
}

}  // namespace

// The window must already have WS_EX_LAYERED, or the call fails and stores nothing. Key, alpha and
// flags are stored together whatever the flags say, so a reader has to look at the flags to know
// which values apply.
BOOL SetLayeredWindowAttributes(HWND handle, COLORREF key, BYTE alpha, DWORD flags) {
    return guarded<BOOL>(FALSE, "SetLayeredWindowAttributes", [&]() -> BOOL {
        PWindow window = findOwnWindow(handle);
        if (!window)
            return FALSE;
        {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            if (!(window->exStyle & WS_EX_LAYERED)) {
                setLastErrorCode(ERROR_INVALID_PARAMETER);
                return FALSE;
            }
            window->colourKey = key;
            window->alpha = alpha;
            window->layeredFlags = flags;
        }
        notifyHost(handle, EHostChange::layered);
        return TRUE;
    });
}

// Reads back what SetLayeredWindowAttributes stored. Each output pointer may be null if that value
// is not wanted.
BOOL GetLayeredWindowAttributes(HWND handle, COLORREF* key, BYTE* alpha, DWORD* flags) {
    PWindow window = findWindow(handle);
    if (!window)
        return FALSE;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    if (!(window->exStyle & WS_EX_LAYERED)) {
        setLastErrorCode(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (key)
        *key = window->colourKey;
    if (alpha)
        *alpha = window->alpha;
    if (flags)
        *flags = window->layeredFlags;
    return TRUE;
}

void* findEntryPoint(const char* name) {
    // The cast to AlphaBlendFunction makes the compiler check that AlphaBlend still has the
    // signature callers expect.
    static const SEntryPoint kEntryPoints[] = {
        {"TrackMouseEvent", reinterpret_cast<void*>(&TrackMouseEvent)},
        {"SetLayeredWindowAttributes", reinterpret_cast<void*>(&SetLayeredWindowAttributes)},
        {"AlphaBlend", reinterpret_cast<void*>(static_cast<AlphaBlendFunction>(&AlphaBlend))},
    };
    // Function names are compared with their case, unlike library names. A null name falls through
    // to the same error as an unknown one.
    if (name)
        for (const SEntryPoint& entry : kEntryPoints)
            if (std::strcmp(entry.name, name) == 0)
                return entry.function;
    setLastErrorCode(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

// Returns the fixed key of a known library; repeated calls give the same handle and count no
// references.
HMODULE LoadLibraryW(LPCWSTR name) {
    if (name)
        for (const SLibrary& library : kLibraries)
            if (sameNameIgnoringCase(library.name, name))
                return library.handle;
    setLastErrorCode(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

// The handle is only checked for being known. All libraries share one function table, so a name is
// found through either handle.
void* GetProcAddress(HMODULE module, const char* name) {
    for (const SLibrary& library : kLibraries)
        if (library.handle == module)
            return findEntryPoint(name);
    setLastErrorCode(ERROR_INVALID_HANDLE);
    return nullptr;
}

// Nothing is unloaded, so the handle keeps working afterwards. Null or an unknown handle fails.
BOOL FreeLibrary(HMODULE module) {
    for (const SLibrary& library : kLibraries)
        if (library.handle == module)
            return TRUE;
    setLastErrorCode(ERROR_INVALID_HANDLE);
    return FALSE;
}

}  // namespace win32ui
