// win32ui/window_table.cpp: the table of windows and the calls into window
// procedures.
#include "window_table.h"

#include "message_loop.h"

namespace win32ui {
namespace {

thread_local DWORD t_lastError = ERROR_SUCCESS;

}  // namespace

SUiState& state() {
    // Never freed: windows of global objects may go after static data.
    static SUiState* const instance = [] {
        // The base library's loops translate keys once windows exist.
        registerMessageTranslator();
        return new SUiState;
    }();
    return *instance;
}

HWND desktopHandle() {
    // Below the queue's first handle, so no window can have it.
    return reinterpret_cast<HWND>(uintptr_t(0x10));
}

void setLastErrorCode(DWORD error) { t_lastError = error; }

DWORD GetLastError() { return t_lastError; }

void SetLastError(DWORD error) { t_lastError = error; }

PWindow findWindow(HWND handle) {
    SUiState& ui = state();
    std::lock_guard<std::recursive_mutex> locked(ui.lock);
    auto found = ui.windows.find(handle);
    if (found == ui.windows.end()) {
        setLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return found->second;
}

PWindow findOwnWindow(HWND handle) {
    PWindow window = findWindow(handle);
    if (window && window->thread != std::this_thread::get_id()) {
        setLastErrorCode(ERROR_WINDOW_OF_OTHER_THREAD);
        return nullptr;
    }
    return window;
}

LRESULT callProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC procedure;
    {
        SUiState& ui = state();
        std::lock_guard<std::recursive_mutex> locked(ui.lock);
        auto found = ui.windows.find(handle);
        if (found == ui.windows.end()) {
            setLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
            return 0;
        }
        procedure = found->second->procedure;
    }
    if (!procedure)
        return DefWindowProcW(handle, message, wParam, lParam);
    // A procedure's error must not unwind through the dispatcher, GLib or
    // the caller's Win32-style code: it is logged and the answer is 0.
    return guarded<LRESULT>(0, "window procedure",
                            [&] { return procedure(handle, message, wParam, lParam); });
}

LRESULT SWindow::handleWindowMessage(const MSG& message) {
    return callProcedure(message.hwnd, message.message, message.wParam, message.lParam);
}

HWND topLevelOf(HWND handle) {
    SUiState& ui = state();
    std::lock_guard<std::recursive_mutex> locked(ui.lock);
    for (;;) {
        auto found = ui.windows.find(handle);
        if (found == ui.windows.end())
            return nullptr;
        if (!found->second->parent)
            return handle;
        handle = found->second->parent;
    }
}

void notifyHost(HWND window, EHostChange change) {
    IDisplayHost* host;
    {
        SUiState& ui = state();
        std::lock_guard<std::recursive_mutex> locked(ui.lock);
        host = ui.host;
        auto found = ui.windows.find(window);
        if (!host || (change != EHostChange::destroyed &&
                      (found == ui.windows.end() || found->second->parent)))
            return;
    }
    guarded<int>(0, "display host", [&] {
        host->onTopLevelChanged(window, change);
        return 0;
    });
}

void setDisplayHost(IDisplayHost* host) {
    SUiState& ui = state();
    std::lock_guard<std::recursive_mutex> locked(ui.lock);
    ui.host = host;
}

std::vector<HWND> getTopLevelWindows() {
    SUiState& ui = state();
    std::lock_guard<std::recursive_mutex> locked(ui.lock);
    return ui.topLevels;
}

}  // namespace win32ui
