// win32ui/wx/host.h: the display host that shows the stand-in's top-level
// windows as wx frames. Main thread, with the wx application running.
#pragma once

#include "win32ui.h"
#include "win32ui_wx_export.h"

class wxWindow;

namespace win32ui::wx {

/// Installs the host: from now on each top-level window has a frame, shown
/// and placed as the window is. Windows made before keep running headless.
WIN32UI_WX_EXPORT void startHost();
/// Removes the host and closes its frames (the windows stay).
WIN32UI_WX_EXPORT void stopHost();
/// The client panel of a top-level window's frame, where a foreign wx child
/// (the login window's browser) can sit; null for other windows.
WIN32UI_WX_EXPORT wxWindow* getHostWindow(HWND window);

}  // namespace win32ui::wx
