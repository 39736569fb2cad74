// peru/gui/win32/window_system_factories.cpp: the window system's factory
// table: one factory per core window kind, entered under its key.
#include "peru/gui/win32/window_system.h"

#include <iterator>
#include <utility>
#include <vector>

#include "peru/gui/core_window_factory_keys.h"
#include "peru/gui/win32/core_button.h"
#include "peru/gui/win32/core_canvas_window.h"
#include "peru/gui/win32/core_control_factories.h"
#include "peru/gui/win32/core_date_time_picker.h"
#include "peru/gui/win32/core_drop_list.h"
#include "peru/gui/win32/core_edit_area.h"
#include "peru/gui/win32/core_edit_field.h"
#include "peru/gui/win32/core_frame_window_factory.h"
#include "peru/gui/win32/core_image_button.h"
#include "peru/gui/win32/core_image_display.h"
#include "peru/gui/win32/core_menu_factories.h"
#include "peru/gui/win32/core_modal_frame_window_factory.h"
#include "peru/gui/win32/core_progress_bar.h"
#include "peru/gui/win32/core_scroll_panel.h"
#include "peru/gui/win32/core_scroll_sub_panels.h"
#include "peru/gui/win32/core_select_field.h"
#include "peru/gui/win32/core_slider_bar.h"
#include "peru/gui/win32/core_text_area.h"
#include "peru/gui/win32/core_text_field.h"
#include "peru/gui/win32/dialog_factories.h"

namespace peru::gui::win32 {

namespace {

using FactoryMaker = P<IBase> (*)(IWin32WindowSystem*);

// Makes a factory whose constructor takes the window system. Each instantiation is an ordinary
// function, so the table can store its address.
template <class TFactory> P<IBase> makeControlFactory(IWin32WindowSystem* system) {
    // The temporary pointer from newObject lives until the end of the statement, so the factory is
    // still referenced when the returned pointer is built from the raw one.
    return P<IBase>(newObject<TFactory>(system).get());
}

// For factories built without the window system. The unused parameter stays so that both templates
// fit FactoryMaker and can share one table.
template <class TFactory> P<IBase> makePlainFactory(IWin32WindowSystem*) {
    return P<IBase>(newObject<TFactory>().get());
}

// Couples a key with the function that makes its factory. Rows hold no objects, so nothing is
// created until registerFactories calls the makers.
struct SFactoryRow {
    const char* key;
    // Must fit the factory's constructor: makeControlFactory passes the window system,
    // makePlainFactory passes nothing.
    FactoryMaker make;
};

/// In the order the factories are made; the last two rows are entered
/// swapped (pop-up menu before window menu).
const SFactoryRow kFactoryRows[] = {
    {kCoreFrameWindowFactory, makePlainFactory<CCoreFrameWindowFactory>},
    {kCoreModalFrameWindowFactory, makePlainFactory<CCoreModalFrameWindowFactory>},
    {kCoreButtonFactory, makeControlFactory<CCoreButtonFactory>},
    {kCoreImageButtonFactory, makeControlFactory<CCoreImageButtonFactory>},
    {kCoreTextFieldFactory, makeControlFactory<CCoreTextFieldFactory>},
    {kCoreTextAreaFactory, makeControlFactory<CCoreTextAreaFactory>},
    {kCoreEditFieldFactory, makeControlFactory<CCoreEditFieldFactory>},
    {kCoreEditAreaFactory, makeControlFactory<CCoreEditAreaFactory>},
    {kCoreCanvasWindowFactory, makeControlFactory<CCoreCanvasWindowFactory>},
    {kCoreImageDisplayFactory, makeControlFactory<CCoreImageDisplayFactory>},
    {kCoreTableViewFactory, makeControlFactory<CCoreTableViewFactory>},
    {kCoreCheckTableViewFactory, makeControlFactory<CCoreCheckTableViewFactory>},
    {kCoreCheckBoxFactory, makeControlFactory<CCoreCheckBoxFactory>},
    {kCoreScrollPanelFactory, makeControlFactory<CCoreScrollPanelFactory>},
    {kCoreScrollContentPanelFactory, makeControlFactory<CCoreScrollContentPanelFactory>},
    {kCoreScrollTopPanelFactory, makeControlFactory<CCoreScrollTopPanelFactory>},
    {kCoreDropListFactory, makeControlFactory<CCoreDropListFactory>},
    {kCoreProgressBarFactory, makeControlFactory<CCoreProgressBarFactory>},
    {kCoreSliderBarFactory, makeControlFactory<CCoreSliderBarFactory>},
    {kFileDialogFactory, makePlainFactory<CFileDialogFactory>},
    {kFolderDialogFactory, makePlainFactory<CFolderDialogFactory>},
    {kMessageBoxFactory, makePlainFactory<CMessageBoxFactory>},
    {kCoreDateTimePickerFactory, makeControlFactory<CCoreDateTimePickerFactory>},
    {kCoreSelectFieldFactory, makeControlFactory<CCoreSelectFieldFactory>},
    {kCoreTabViewFactory, makeControlFactory<CCoreTabViewFactory>},
    {kCoreMenuItemFactory, makePlainFactory<CCoreMenuItemFactory>},
    {kCoreMenuSeparatorFactory, makePlainFactory<CCoreMenuSeparatorFactory>},
    {kCoreSubMenuFactory, makeControlFactory<CCoreSubMenuFactory>},
    {kCoreWindowMenuFactory, makeControlFactory<CCoreWindowMenuFactory>},
    {kCorePopupMenuFactory, makeControlFactory<CCorePopupMenuFactory>},
};

}  // namespace

// Works in two passes, making all factories first and entering them afterwards, because the two
// orders differ at the end. If a maker throws, no factory has been entered yet.
void CWindowSystem::registerFactories() {
    // Holds a reference to each factory until it has been handed to the registration below.
    std::vector<std::pair<const char*, P<IBase>>> made;
    made.reserve(std::size(kFactoryRows));
    for (const SFactoryRow& row : kFactoryRows)
        made.emplace_back(row.key, row.make(this));
    // Exchanges whole pairs, so each key stays with its factory and only the order of entry
    // changes. The table has 30 rows, so indices 28 and 29 trade places. The swap goes by
    // position: a row appended at the end would be exchanged with the pop-up menu instead, so add
    // new rows before the two menu rows.
    std::swap(made[made.size() - 2], made[made.size() - 1]);
    for (const auto& [key, factory] : made)
        registerCoreWindowFactory(String(key), factory.get());
}

}  // namespace peru::gui::win32
