// peru/gui/win32/scroll_panel_window.h: the native windows of the three
// scroll-panel controls, each of a window class of its own.
#pragma once

#include "peru/gui/i_window.h"
#include "win32ui.h"

namespace peru::gui::win32 {

inline const wchar_t* const kScrollPanelClass = L"peru.gui.win32.CCoreScrollPanel.Class";
inline const wchar_t* const kScrollContentPanelClass =
    L"peru.gui.win32.CCoreScrollContentPanel.Class";
inline const wchar_t* const kScrollTopPanelClass = L"peru.gui.win32.CCoreScrollTopPanel.Class";

/// Registers `className` (a second registration fails harmlessly) and makes
/// a clipping child window of it for `owner`, as `createControlWindow` does
/// (and raises as it does).
win32ui::HWND createScrollPanelWindow(IWindow* owner, const wchar_t* className,
                                      win32ui::UINT classStyle);

}  // namespace peru::gui::win32
