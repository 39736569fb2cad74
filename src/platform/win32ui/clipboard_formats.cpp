// win32ui/clipboard_formats.cpp: registered clipboard format names.
#include <algorithm>
#include <cwctype>

#include "ole_state.h"
#include "window_table.h"

namespace win32ui {

namespace {

std::wstring formatKey(LPCWSTR name) {
    std::wstring key(name);
    for (wchar_t& c : key)
        c = wchar_t(std::towlower(wint_t(c)));
    return key;
}

}  // namespace

UINT RegisterClipboardFormatW(LPCWSTR name) {
    return guarded<UINT>(0, "RegisterClipboardFormatW", [&]() -> UINT {
        if (!name || !*name) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return 0;
        }
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        SOleState& tables = ole();
        auto [entry, added] = tables.formatIds.emplace(formatKey(name), tables.nextFormat);
        if (added) {
            tables.formatNames.emplace(tables.nextFormat, name);
            ++tables.nextFormat;
        }
        return entry->second;
    });
}

int GetClipboardFormatNameW(UINT format, LPWSTR name, int capacity) {
    if (!name || capacity <= 0) {
        setLastErrorCode(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    auto found = ole().formatNames.find(format);
    if (found == ole().formatNames.end()) {
        name[0] = 0;
        setLastErrorCode(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t count = std::min(found->second.size(), size_t(capacity - 1));
    found->second.copy(name, count);
    name[count] = 0;
    return int(count);
}

}  // namespace win32ui
