// win32ui/wx/host_popup_menu.h: TrackPopupMenu under the wx host: the
// stand-in's menu shown as a wxMenu over the window's frame.
#pragma once

#include "win32ui_menus.h"

namespace win32ui::wx {

/// The chosen command id, 0 when the menu was dismissed or the window has
/// no frame.
UINT showHostPopupMenu(HMENU menu, POINT screen, HWND window);

}  // namespace win32ui::wx
