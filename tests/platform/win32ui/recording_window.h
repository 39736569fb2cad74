// A window class whose procedure records every message before the default
// procedure answers it, and the fixture that registers it and forgets the
// stand-in's state after each test.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "win32ui.h"
#include "win32ui_host.h"
#include "win32ui_test.h"

namespace win32ui::testing {

struct SLogged {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

inline std::vector<SLogged>& messageLog() {
    static std::vector<SLogged> log;
    return log;
}

/// Answers a message in place of the default procedure when it returns a
/// value.
inline std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>& messageHook() {
    static std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> hook;
    return hook;
}

inline LRESULT recordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    messageLog().push_back({window, message, wParam, lParam});
    if (messageHook())
        if (std::optional<LRESULT> answer = messageHook()(window, message, wParam, lParam))
            return *answer;
    return DefWindowProcW(window, message, wParam, lParam);
}

constexpr const wchar_t* kRecordingClass = L"LumiRecording";

/// The messages of the log among `kinds`, in order, for one window (null:
/// every window).
inline std::vector<UINT> loggedMessages(std::initializer_list<UINT> kinds, HWND window = nullptr) {
    std::vector<UINT> found;
    for (const SLogged& entry : messageLog())
        if ((!window || entry.window == window) &&
            std::find(kinds.begin(), kinds.end(), entry.message) != kinds.end())
            found.push_back(entry.message);
    return found;
}

/// The first logged message of a kind; the test asserts that there is one.
inline const SLogged& firstLogged(UINT kind) {
    static const SLogged none{};
    for (const SLogged& entry : messageLog())
        if (entry.message == kind)
            return entry;
    return none;
}

/// Dispatches what the calling thread's queue holds now (timers and paints
/// included) without waiting.
inline void dispatchPending() {
    MSG message;
    for (int guard = 0; guard < 1000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++guard)
        DispatchMessageW(&message);
}

class CWin32uiTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset();
        messageLog().clear();
        messageHook() = nullptr;
        WNDCLASSEXW windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = recordingProcedure;
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(uintptr_t(COLOR_BTNFACE + 1));
        windowClass.lpszClassName = kRecordingClass;
        ASSERT_NE(0, RegisterClassExW(&windowClass));
    }
    void TearDown() override {
        messageHook() = nullptr;
        test::reset();
        test::setClock(nullptr);
        messageLog().clear();
    }

    HWND createTopLevel(DWORD style = WS_OVERLAPPEDWINDOW, RECT rect = {100, 100, 500, 400}) {
        return CreateWindowExW(0, kRecordingClass, L"top", style, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                               nullptr, nullptr);
    }
    HWND createChild(HWND parent, RECT rect, DWORD style = WS_CHILD | WS_VISIBLE) {
        return CreateWindowExW(0, kRecordingClass, L"child", style, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, parent, nullptr,
                               nullptr, nullptr);
    }
};

}  // namespace win32ui::testing
