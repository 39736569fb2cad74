// win32ui/drop_files.cpp: reading CF_HDROP blocks, always inside the block's
// own size, and the windows that accept dropped files.
#include <algorithm>
#include <cstring>

#include "ole_state.h"
#include "window_table.h"

namespace win32ui {

std::vector<std::u16string> readDropFilePaths(const void* block, size_t size) {
    std::vector<std::u16string> paths;
    if (!block || size < sizeof(DROPFILES))
        return paths;
    DROPFILES head;
    std::memcpy(&head, block, sizeof head);
    if (head.pFiles < sizeof(DROPFILES) || head.pFiles >= size || !head.fWide)
        return paths;
    const uint8_t* bytes = static_cast<const uint8_t*>(block);
    size_t at = head.pFiles;
    while (at + 2 <= size) {
        std::u16string path;
        bool terminated = false;
        for (; at + 2 <= size; at += 2) {
            char16_t unit;
            std::memcpy(&unit, bytes + at, 2);
            if (unit == 0) {
                terminated = true;
                at += 2;
                break;
            }
            path.push_back(unit);
        }
        if (!terminated || path.empty())
            break;
        paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<uint8_t> writeDropFilePaths(const std::vector<std::u16string>& paths, POINT at) {
    size_t size = sizeof(DROPFILES) + 2;
    for (const auto& path : paths)
        size += (path.size() + 1) * 2;
    std::vector<uint8_t> bytes(size, 0);
    DROPFILES head;
    head.pFiles = sizeof(DROPFILES);
    head.pt = at;
    head.fWide = TRUE;
    std::memcpy(bytes.data(), &head, sizeof head);
    size_t offset = sizeof(DROPFILES);
    for (const auto& path : paths) {
        std::memcpy(bytes.data() + offset, path.data(), path.size() * 2);
        offset += (path.size() + 1) * 2;
    }
    return bytes;
}

namespace {

/// The window under a screen point, or its nearest ancestor, that accepts
/// dropped files, with the point in its client coordinates.
HWND fileDropWindowAt(POINT screen, POINT* client) {
    SUiState& ui = state();
    std::lock_guard<std::recursive_mutex> locked(ui.lock);
    for (HWND window = windowUnderPoint(ui, screen); window;) {
        const SWindow& record = *ui.windows[window];
        if (record.exStyle & WS_EX_ACCEPTFILES) {
            POINT origin = clientOriginOnScreen(record);
            *client = POINT{screen.x - origin.x, screen.y - origin.y};
            return window;
        }
        window = record.parent;
    }
    return nullptr;
}

}  // namespace

HWND findFileDropWindow(POINT screen) {
    return guarded<HWND>(nullptr, "findFileDropWindow", [&] {
        POINT client;
        return fileDropWindowAt(screen, &client);
    });
}

namespace test {

bool dropFiles(POINT screen, const std::vector<std::u16string>& paths) {
    return guarded<bool>(false, "dropFiles", [&]() -> bool {
        POINT client;
        HWND target = fileDropWindowAt(screen, &client);
        if (!target)
            return false;
        std::vector<uint8_t> bytes = writeDropFilePaths(paths, client);
        HGLOBAL memory = GlobalAlloc(GHND, bytes.size());
        if (!memory)
            return false;
        std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
        GlobalUnlock(memory);
        if (!PostMessageW(target, WM_DROPFILES, WPARAM(memory), 0)) {
            GlobalFree(memory);
            return false;
        }
        return true;
    });
}

}  // namespace test

namespace {

/// UTF-16 to wide characters; a lone surrogate becomes U+FFFD.
std::wstring toWide(const std::u16string& text) {
    std::wstring wide;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            unit = 0xFFFD;
        }
        wide.push_back(wchar_t(unit));
    }
    return wide;
}

/// The paths of a live HDROP; false with ERROR_INVALID_HANDLE for a stale one.
bool dropPaths(HDROP drop, std::vector<std::u16string>& paths, DROPFILES* head = nullptr) {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    SGlobalBlock* block = findBlock(drop);
    if (!block)
        return false;
    paths = readDropFilePaths(block->bytes.get(), block->size);
    if (head) {
        if (block->size < sizeof(DROPFILES))
            return false;
        std::memcpy(head, block->bytes.get(), sizeof *head);
    }
    return true;
}

}  // namespace

UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR path, UINT capacity) {
    return guarded<UINT>(0, "DragQueryFileW", [&]() -> UINT {
        std::vector<std::u16string> paths;
        if (!dropPaths(drop, paths))
            return 0;
        if (index == 0xFFFFFFFFu)
            return UINT(paths.size());
        if (index >= paths.size())
            return 0;
        std::wstring wide = toWide(paths[index]);
        if (!path)
            return UINT(wide.size());
        if (capacity == 0)
            return 0;
        size_t count = std::min(wide.size(), size_t(capacity - 1));
        wide.copy(path, count);
        path[count] = 0;
        return UINT(count);
    });
}

BOOL DragQueryPoint(HDROP drop, POINT* point) {
    return guarded<BOOL>(FALSE, "DragQueryPoint", [&]() -> BOOL {
        std::vector<std::u16string> paths;
        DROPFILES head;
        if (!point || !dropPaths(drop, paths, &head))
            return FALSE;
        *point = head.pt;
        return head.fNC ? FALSE : TRUE;
    });
}

void DragFinish(HDROP drop) { GlobalFree(reinterpret_cast<HGLOBAL>(drop)); }

void DragAcceptFiles(HWND window, BOOL accept) {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    if (PWindow record = findWindow(window)) {
        if (accept)
            record->exStyle |= WS_EX_ACCEPTFILES;
        else
            record->exStyle &= ~WS_EX_ACCEPTFILES;
    }
}

}  // namespace win32ui
