// A generic window for the core-window tests: its core window is a
// `CCoreWindow` (or what `makeCore` answers) over a window of the test class
// "coreWindowTest", a child of the parent's window or a pop-up.
#pragma once

#include <functional>

#include "peru/cast.h"
#include "peru/gui/win32/core_window.h"
#include "peru/gui/window.h"

namespace peru::gui::win32::testing {

inline const wchar_t* const kTestWindowClass = L"coreWindowTest";

class CTestWindow : public CWindow {
public:
    explicit CTestWindow(IWindowSystem* system = nullptr) : CWindow(nullptr, system) {}

    /// Styles of the native window; WS_CHILD is added under a parent.
    win32ui::DWORD style = win32ui::WS_POPUP;
    win32ui::DWORD exStyle = 0;
    win32ui::RECT initialRect{10, 20, 210, 120};
    /// Made last by `createCoreWindow`.
    win32ui::HWND hwnd = nullptr;
    /// Makes the core window; the plain `CCoreWindow` when empty.
    std::function<P<CCoreWindow>(CTestWindow*, IWin32WindowSystem*, win32ui::HWND)> makeCore;

    /// Realises a window without a parent under its explicit window system.
    void realizeTopLevel() {
        chooseWindowSystems(nullptr);
        createCoreWindow();
        coreWindowCreated();
    }
    CCoreWindow* core() { return query<CCoreWindow>(getNativeWindow().get()); }

protected:
    void createCoreWindow() override {
        P<IWindow> parent = getParentWindow();
        win32ui::HWND parentHwnd = nullptr;
        win32ui::DWORD nativeStyle = style;
        if (parent) {
            P<IBase> native = parent->getNativeWindow();
            parentHwnd = cast<IWin32CoreWindow>(native.get())->getHWND();
            nativeStyle = (style & ~win32ui::WS_POPUP) | win32ui::WS_CHILD;
        }
        hwnd = win32ui::CreateWindowExW(
            exStyle, kTestWindowClass, L"", nativeStyle, initialRect.left, initialRect.top,
            initialRect.right - initialRect.left, initialRect.bottom - initialRect.top, parentHwnd,
            nullptr, nullptr, nullptr);
        auto* system = query<IWin32WindowSystem>(getEffectiveWindowSystem().get());
        P<CCoreWindow> core = makeCore ? makeCore(this, system, hwnd)
                                       : newObject<CCoreWindow>(this, system, hwnd, true);
        setCoreWindow(core.get());
    }
};

}  // namespace peru::gui::win32::testing
