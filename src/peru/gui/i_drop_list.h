// peru/gui/i_drop_list.h: the generic drop list as its core window uses it.
#pragma once

#include <cstdint>

#include "peru/gui/i_drop_list_item.h"
#include "peru/i_base.h"
#include "peru/i_frail_enum.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The owner of an `ICoreDropList`, offered by the generic drop-list window
/// beside `IWindow` (whose layout `getItem` is another operation): keeps the
/// items and the selection, and tells its core each change of the list. GUI
/// thread only.
class PERU_GUI_EXPORT IDropList : public virtual IBase {
public:
    virtual int32_t getItemCount() = 0;
    virtual P<IDropListItem> getItem(int32_t index) = 0;
    /// -1 when `item` is not in the list.
    virtual int32_t indexOf(IDropListItem* item) = 0;
    /// Told the selection the native list really has (-1: none).
    virtual void setSelectedIndex(int32_t index) = 0;
    virtual int32_t getSelectedIndex() = 0;
    /// The entries of its `IDropListTextChangeListener`s, each with its
    /// holding kind.
    virtual P<IFrailEnum> getTextChangeListeners() = 0;
    /// 0 editable drop-down, 1 drop-down list, other values neither.
    virtual int32_t getStyle() = 0;
};

}  // namespace peru::gui
