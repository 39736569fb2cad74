// web/create_web_browser.cpp: the login window's maker: the browser in the
// toolkit's frame window on the process's window system, with the engine's
// view in the wx host's frame of that window.
#include "web/i_web_browser.h"

#include "peru/exception.h"
#include "peru/gui/core_window_factory_keys.h"
#include "peru/gui/win32/core_frame_window.h"
#include "peru/gui/win32/core_frame_window_factory.h"
#include "peru/gui/win32/window_system.h"
#include "platform/win32ui/wx/host.h"
#include "web/web_browser.h"
#include "web/wx_web_view_control.h"

namespace siec2 {

namespace {

[[noreturn]] void raiseEngineError() {
    throw peru::CException(peru::String(u"CoCreateInstance Failed"), peru::String(peru::SNull()));
}

/// The window system the login window lives on: the process's, with the
/// frame window factory entered once and its windows shown by the wx host.
peru::P<peru::gui::win32::CWindowSystem> loginWindowSystem() {
    peru::P<peru::gui::win32::CWindowSystem> system =
        peru::gui::win32::registerWindowSystemCreator();
    const peru::String key(peru::gui::kCoreFrameWindowFactory);
    if (!system->findCoreWindowFactory(key))
        system->registerCoreWindowFactory(
            key, peru::newObject<peru::gui::win32::CCoreFrameWindowFactory>().get());
    win32ui::wx::startHost();
    return system;
}

/// The engine's view in the host frame of `frame`'s native window.
peru::P<IBrowserControl> makeViewInFrame(peru::gui::IFrameWindow* frame, CWebBrowserDispatch* sink) {
    peru::P<peru::IBase> native = frame->getNativeWindow();
    peru::gui::win32::IWin32CoreWindow* core =
        peru::gui::win32::findWin32CoreWindow(native.get(), true);
    wxWindow* host = core ? win32ui::wx::getHostWindow(core->getHWND()) : nullptr;
    if (!host)
        raiseEngineError();
    return createWxWebViewControl(host, sink);
}

}  // namespace

peru::P<IWebBrowser> createWebBrowser(void* parentWindow) {
    peru::P<peru::gui::win32::CWindowSystem> system = loginWindowSystem();
    peru::P<CWebBrowser> browser =
        peru::newObject<CWebBrowser>(parentWindow, makeViewInFrame, system.get());
    return peru::P<IWebBrowser>(browser.get());
}

}  // namespace siec2
