#include "peru/gui/win32/core_modal_frame_window_factory.h"

#include "peru/cast.h"
#include "peru/gui/i_modal_frame_window.h"
#include "peru/gui/win32/core_modal_frame_window.h"

namespace peru::gui::win32 {

using namespace win32ui;

P<ICoreModalFrameWindow>
CCoreModalFrameWindowFactory::createCoreModalFrameWindow(IModalFrameWindow* frame,
                                                         IValueList* resources, bool noResources) {
    DWORD style = frame->getStyle() == 0 ? WS_OVERLAPPEDWINDOW : WS_POPUP;
    HWND hwnd = createFrameHandle(kClassName, style, frame, resources, noResources);
    P<IWindowSystem> system = frame->getEffectiveWindowSystem();
    try {
        return newObject<CCoreModalFrameWindow>(frame, query<IWin32WindowSystem>(system.get()),
                                                hwnd);
    } catch (...) {
        // Rethrown: the window goes with the half-built object.
        DestroyWindow(hwnd);
        throw;
    }
}

}  // namespace peru::gui::win32
