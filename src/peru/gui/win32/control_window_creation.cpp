// peru/gui/win32/control_window_creation.cpp: a control's HWND under its
// owner's parent.
#include "peru/gui/win32/control_window_creation.h"

#include <typeinfo>

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/gui/win32/i_win32_core_window.h"
#include "peru/localize.h"
#include "peru/object_error.h"

namespace peru::gui::win32 {

using namespace win32ui;

HWND createControlWindow(IWindow* owner, DWORD exStyle, const wchar_t* className,
                         const wchar_t* title, DWORD style) {
    P<IWindow> parent = owner->getParentWindow();
    P<IBase> native = parent ? parent->getNativeWindow() : nullptr;
    // Without a realised parent the owner itself is named in the error.
    if (!native)
        throw CCastError(cast<IBase>(owner), typeid(IWin32CoreWindow));
    auto* parentCore = cast<IWin32CoreWindow>(native.get());
    uint32_t id = parentCore->allocateControlId();
    if (owner->isVisible())
        style |= WS_VISIBLE;
    HWND hwnd = CreateWindowExW(exStyle, className, title, style, 0, 0, 0, 0, parentCore->getHWND(),
                                reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)),
                                GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        throw CError(localize("peru.gui.win32.CreateWindowError", "Error creating window."));
    return hwnd;
}

}  // namespace peru::gui::win32
