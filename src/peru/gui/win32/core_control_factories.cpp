// peru/gui/win32/core_control_factories.cpp: the control factories.
#include "peru/gui/win32/core_control_factories.h"

#include "peru/gui/win32/core_check_box.h"
#include "peru/gui/win32/core_check_table_view.h"
#include "peru/gui/win32/core_tab_view.h"
#include "peru/gui/win32/core_table_view.h"

namespace peru::gui::win32 {

P<ICoreWindow> CCoreTableViewFactory::createCoreControl(IWindow* owner) {
    return P<ICoreWindow>(CCoreTableView::create(owner, getWindowSystem()).get());
}

P<ICoreWindow> CCoreCheckTableViewFactory::createCoreControl(IWindow* owner) {
    return P<ICoreWindow>(CCoreCheckTableView::create(owner, getWindowSystem()).get());
}

P<ICoreWindow> CCoreCheckBoxFactory::createCoreControl(IWindow* owner) {
    return P<ICoreWindow>(CCoreCheckBox::create(owner, getWindowSystem()).get());
}

P<ICoreWindow> CCoreTabViewFactory::createCoreControl(IWindow* owner) {
    return P<ICoreWindow>(CCoreTabView::create(owner, getWindowSystem()).get());
}

}  // namespace peru::gui::win32
