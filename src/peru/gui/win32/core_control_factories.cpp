// peru/gui/win32/core_control_factories.cpp: the control factories.
#include "peru/gui/win32/core_control_factories.h"

#include "peru/gui/win32/core_check_box.h"
#include "peru/gui/win32/core_check_table_view.h"
#include "peru/gui/win32/core_tab_view.h"
#include "peru/gui/win32/core_table_view.h"

namespace peru::gui::win32 {

// Each factory hands its peer, as the owner, and the window system kept by the shared base to the
// control's static `create`, and returns the result as the toolkit interface. The reference
// argument goes unused, and the factories keep no track of what they make.
P<ICoreTableView> CCoreTableViewFactory::create(IWindow* peer, const PFrail<IBase>&) {
    return CCoreTableView::create(peer, getWindowSystem());
}

P<ICoreCheckTableView> CCoreCheckTableViewFactory::create(IWindow* peer, const PFrail<IBase>&) {
    return CCoreCheckTableView::create(peer, getWindowSystem());
}

P<ICoreCheckBox> CCoreCheckBoxFactory::create(IWindow* peer, const PFrail<IBase>&) {
    return CCoreCheckBox::create(peer, getWindowSystem());
}

P<ICoreTabView> CCoreTabViewFactory::create(IWindow* peer, const PFrail<IBase>&) {
    return CCoreTabView::create(peer, getWindowSystem());
}

}  // namespace peru::gui::win32
