// win32ui/system_values.cpp: system metrics and colours from one table of
// the classic values at 96 DPI; the screen from the display host.
#include "gdi_objects.h"
#include "window_table.h"

namespace win32ui {
namespace {

// One row of kMetrics. Rows are found by comparing index, not by position, so they can stand in
// any order, but with duplicates the first would win.
struct SMetric {
    int index;
    int value;
};

// The classic look's metrics (README.md lists them).
constexpr SMetric kMetrics[] = {
    {SM_CXVSCROLL, 16},  {SM_CYHSCROLL, 16},  {SM_CYCAPTION, 19},   {SM_CXBORDER, 1},
    {SM_CYBORDER, 1},    {SM_CXDLGFRAME, 3},  {SM_CYDLGFRAME, 3},   {SM_CXICON, 32},
    {SM_CYICON, 32},     {SM_CXCURSOR, 32},   {SM_CYCURSOR, 32},    {SM_CYMENU, 19},
    {SM_CXMIN, 112},     {SM_CYMIN, 27},      {SM_CXSIZE, 18},      {SM_CYSIZE, 18},
    {SM_CXFRAME, 4},     {SM_CYFRAME, 4},     {SM_CXDOUBLECLK, 4},  {SM_CYDOUBLECLK, 4},
    {SM_CXEDGE, 2},      {SM_CYEDGE, 2},      {SM_CXSMICON, 16},    {SM_CYSMICON, 16},
    {SM_CYSMCAPTION, 15}, {SM_CYVSCROLL, 16},  {SM_CXHSCROLL, 16},
};

// The classic colours, COLORREF (0x00BBGGRR), by COLOR_* index.
constexpr COLORREF kColours[] = {
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0xB5B5B5, 0x800000, 0xF0CAA6, 0xC0C0C0, 0x6A240A, 0xC8D0D4,
};

// Stands in for both the screen and the work area while no display host is set, so the screen then
// measures 1920 by 1080.
constexpr RECT kDefaultScreen{0, 0, 1920, 1080};

// Reads the host pointer under the state lock. The lock is released on return, so screenRect and
// workArea call the host without holding it through this function.
IDisplayHost* host() {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    return state().host;
}

RECT screenRect() {
    IDisplayHost* current = host();
    return current ? current->getScreenRect() : kDefaultScreen;
}

RECT workArea() {
    IDisplayHost* current = host();
    return current ? current->getWorkArea() : kDefaultScreen;
}

}  // namespace

// Sizes that depend on the display are computed on each call, because the host's answer can differ
// between calls. The fixed metrics come from kMetrics.
int GetSystemMetrics(int index) {
    return guarded<int>(0, "GetSystemMetrics", [&]() -> int {
        switch (index) {
        case SM_CXSCREEN:
            return screenRect().right - screenRect().left;
        case SM_CYSCREEN:
            return screenRect().bottom - screenRect().top;
        // The full-screen and maximized sizes both come from the work area, not the whole screen.
        case SM_CXFULLSCREEN:
        case SM_CXMAXIMIZED:
            return workArea().right - workArea().left;
        case SM_CYFULLSCREEN:
        case SM_CYMAXIMIZED:
            return workArea().bottom - workArea().top;
        default:
            break;
        }
        for (const SMetric& metric : kMetrics)
            if (metric.index == index)
                return metric.value;
        // An index in neither the switch nor the table gives 0, with no error code set here.
        return 0;
    });
}

// Valid indexes are 0 to 30, the extent of kColours. Others give 0, which is also the value of
// black, so a caller can't tell the two apart.
COLORREF GetSysColor(int index) {
    if (index < 0 || size_t(index) >= sizeof kColours / sizeof kColours[0])
        return 0;
    return kColours[index];
}

BOOL SystemParametersInfoW(UINT action, UINT, void* parameter, UINT) {
    return guarded<BOOL>(FALSE, "SystemParametersInfoW", [&]() -> BOOL {
        // SPI_GETWORKAREA is the one action handled. Another action, or a null parameter, sets
        // ERROR_INVALID_PARAMETER and leaves the caller's memory untouched.
        if (action != SPI_GETWORKAREA || !parameter) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        {
            // The inner block ends the lock before workArea asks the host for its rectangle.
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            if (!countGdiCall("SystemParametersInfoW"))
                return FALSE;
        }
        *static_cast<RECT*>(parameter) = workArea();
        return TRUE;
    });
}

}  // namespace win32ui
