#include "peru/gui/win32/core_frame_window_factory.h"

#include "peru/cast.h"
#include "peru/gui/win32/core_frame_window.h"

namespace peru::gui::win32 {

using namespace win32ui;

P<ICoreFrameWindow> CCoreFrameWindowFactory::createCoreFrameWindow(IFrameWindow* frame,
                                                                   IValueList* resources,
                                                                   bool noResources) {
    DWORD style = frame->getStyle() == 0 ? WS_OVERLAPPEDWINDOW : WS_POPUP | WS_SYSMENU;
    HWND hwnd = createFrameHandle(kClassName, style, frame, resources, noResources);
    P<IWindowSystem> system = frame->getEffectiveWindowSystem();
    try {
        return newObject<CCoreFrameWindow>(frame, query<IWin32WindowSystem>(system.get()), hwnd,
                                           true);
    } catch (...) {
        // Rethrown: the window goes with the half-built object.
        DestroyWindow(hwnd);
        throw;
    }
}

P<ICoreFrameWindow>
CCoreFrameWindowFactory::createCoreFrameWindowForHandle(IFrameWindow* frame,
                                                        peru::win32::HWND handle) {
    return newObject<CCoreFrameWindow>(frame, nullptr, handle, false);
}

}  // namespace peru::gui::win32
