// The core-window tests' fixture: a test window class whose procedure (the
// one the core window replaces) logs the messages the tests follow, a
// recording window system and helpers to pump the queue.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "recording_window_system.h"
#include "test_window.h"
#include "win32ui_test.h"

namespace peru::gui::win32::testing {

/// The log of the test class's procedure and of the window system.
inline std::vector<std::string>& coreWindowTestLog() {
    static std::vector<std::string> log;
    return log;
}

inline win32ui::LRESULT loggingProcedure(win32ui::HWND hwnd, win32ui::UINT message,
                                         win32ui::WPARAM wParam, win32ui::LPARAM lParam) {
    using namespace win32ui;
    const char* name = nullptr;
    switch (message) {
    case WM_SETFONT:
        name = "WM_SETFONT";
        break;
    case WM_SETTEXT:
        name = "WM_SETTEXT";
        break;
    case WM_SETFOCUS:
        name = "WM_SETFOCUS";
        break;
    case WM_WINDOWPOSCHANGING:
        name = "WM_WINDOWPOSCHANGING";
        break;
    case WM_LBUTTONDOWN:
        name = "WM_LBUTTONDOWN";
        break;
    case WM_DESTROY:
        name = "WM_DESTROY";
        break;
    default:
        break;
    }
    if (name)
        coreWindowTestLog().push_back(name);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class CCoreWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        win32ui::test::reset();
        coreWindowTestLog().clear();
        win32ui::WNDCLASSEXW windowClass;
        windowClass.style = win32ui::CS_DBLCLKS;
        windowClass.lpfnWndProc = loggingProcedure;
        windowClass.lpszClassName = kTestWindowClass;
        win32ui::RegisterClassExW(&windowClass);
        system = newObject<CRecordingWindowSystem>(coreWindowTestLog());
    }
    void TearDown() override { win32ui::test::reset(); }

    /// A realised top-level window of the recording window system.
    P<CTestWindow> makeTopLevel(win32ui::DWORD style = win32ui::WS_POPUP) {
        P<CTestWindow> window = newObject<CTestWindow>(system.get());
        window->style = style;
        window->realizeTopLevel();
        return window;
    }
    /// A realised child of `parent`.
    P<CTestWindow> makeChild(CTestWindow* parent, win32ui::DWORD style = 0) {
        P<CTestWindow> window = newObject<CTestWindow>();
        window->style = style;
        parent->addChildWindow(window.get(), nullptr);
        return window;
    }
    /// Dispatches every queued message of this thread.
    static void pump() {
        win32ui::MSG message;
        while (win32ui::PeekMessageW(&message, nullptr, 0, 0, win32ui::PM_REMOVE))
            win32ui::DispatchMessageW(&message);
    }
    static std::vector<std::string>& log() { return coreWindowTestLog(); }

    P<CRecordingWindowSystem> system;
};

}  // namespace peru::gui::win32::testing
