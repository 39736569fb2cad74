// peru/gui/win32/core_scroll_sub_panels.cpp: creation of a scroll panel's
// content and top panels.
#include "peru/gui/win32/core_scroll_sub_panels.h"

#include "peru/gui/win32/scroll_panel_window.h"

namespace peru::gui::win32 {

using namespace win32ui;

P<CCoreScrollContentPanel> CCoreScrollContentPanel::create(IWindow* owner,
                                                           IWin32WindowSystem* windowSystem) {
    HWND hwnd = createScrollPanelWindow(owner, kScrollContentPanelClass,
                                        CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    return newObject<CCoreScrollContentPanel>(owner, windowSystem, hwnd, true);
}

P<CCoreScrollTopPanel> CCoreScrollTopPanel::create(IWindow* owner,
                                                   IWin32WindowSystem* windowSystem) {
    HWND hwnd =
        createScrollPanelWindow(owner, kScrollTopPanelClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    return newObject<CCoreScrollTopPanel>(owner, windowSystem, hwnd, true);
}

P<ICoreScrollContentPanel> CCoreScrollContentPanelFactory::create(IWindow* peer,
                                                                  const PFrail<IBase>&) {
    return CCoreScrollContentPanel::create(peer, m_windowSystem);
}

P<ICoreScrollTopPanel> CCoreScrollTopPanelFactory::create(IWindow* peer, const PFrail<IBase>&) {
    return CCoreScrollTopPanel::create(peer, m_windowSystem);
}

}  // namespace peru::gui::win32
