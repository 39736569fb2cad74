// win32ui/shapes.cpp: layered windows, window regions (sets of rectangles),
// and the table of functions that Win32 code looks up by name.
#include <algorithm>
#include <cstring>

#include "window_table.h"

namespace win32ui {
namespace {

std::map<HRGN, std::vector<RECT>>& regions() {
    static auto* const table = new std::map<HRGN, std::vector<RECT>>;
    return *table;
}
uintptr_t g_nextRegion = 0x1;

int regionKind(const std::vector<RECT>& rects) {
    if (rects.empty())
        return NULLREGION;
    return rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

std::vector<RECT> intersectAll(const std::vector<RECT>& first, const std::vector<RECT>& second) {
    std::vector<RECT> result;
    for (const RECT& a : first)
        for (const RECT& b : second) {
            RECT both{std::max(a.left, b.left), std::max(a.top, b.top),
                      std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
            if (!isEmptyRect(both))
                result.push_back(both);
        }
    return result;
}

struct SEntryPoint {
    const char* name;
    void* function;
};

}  // namespace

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

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    HRGN region = reinterpret_cast<HRGN>(g_nextRegion++);
    RECT rect{std::min(left, right), std::min(top, bottom), std::max(left, right),
              std::max(top, bottom)};
    regions()[region] = isEmptyRect(rect) ? std::vector<RECT>{} : std::vector<RECT>{rect};
    return region;
}

int CombineRgn(HRGN target, HRGN first, HRGN second, int mode) {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    auto& table = regions();
    if (!table.count(target) || !table.count(first) ||
        (mode != RGN_COPY && !table.count(second)))
        return ERROR_REGION;
    std::vector<RECT> result;
    switch (mode) {
    case RGN_COPY:
        result = table[first];
        break;
    case RGN_OR:
        result = table[first];
        result.insert(result.end(), table[second].begin(), table[second].end());
        break;
    case RGN_AND:
        result = intersectAll(table[first], table[second]);
        break;
    default:
        return ERROR_REGION;
    }
    table[target] = result;
    return regionKind(result);
}

BOOL DeleteRgn(HRGN region) {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    return regions().erase(region) ? TRUE : FALSE;
}

int SetWindowRgn(HWND handle, HRGN region, BOOL) {
    return guarded<int>(0, "SetWindowRgn", [&]() -> int {
        PWindow window = findOwnWindow(handle);
        if (!window)
            return 0;
        {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            auto found = regions().find(region);
            if (region && found == regions().end()) {
                setLastErrorCode(ERROR_INVALID_PARAMETER);
                return 0;
            }
            // The window owns the region from now on.
            window->hasRegion = region != nullptr;
            window->region = region ? found->second : std::vector<RECT>{};
            if (region)
                regions().erase(found);
        }
        notifyHost(handle, EHostChange::region);
        return 1;
    });
}

int GetWindowRgnBox(HWND handle, RECT* box) {
    PWindow window = findWindow(handle);
    if (!window || !box)
        return ERROR_REGION;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    if (!window->hasRegion)
        return ERROR_REGION;
    RECT bounds{};
    for (const RECT& rect : window->region)
        bounds = isEmptyRect(bounds) ? rect
                                 : RECT{std::min(bounds.left, rect.left),
                                        std::min(bounds.top, rect.top),
                                        std::max(bounds.right, rect.right),
                                        std::max(bounds.bottom, rect.bottom)};
    *box = bounds;
    return regionKind(window->region);
}

bool getWindowRegionRects(HWND handle, std::vector<RECT>* rects) {
    PWindow window = findWindow(handle);
    if (!window || !rects)
        return false;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    if (!window->hasRegion)
        return false;
    *rects = window->region;
    return true;
}

void* findEntryPoint(const char* name) {
    static const SEntryPoint kEntryPoints[] = {
        {"TrackMouseEvent", reinterpret_cast<void*>(&TrackMouseEvent)},
        {"SetLayeredWindowAttributes", reinterpret_cast<void*>(&SetLayeredWindowAttributes)},
    };
    if (name)
        for (const SEntryPoint& entry : kEntryPoints)
            if (std::strcmp(entry.name, name) == 0)
                return entry.function;
    setLastErrorCode(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

}  // namespace win32ui
