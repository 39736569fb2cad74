// peru/gui/i_drop_list_item.h: one entry of a drop list's model.
#pragma once

#include "peru/i_base.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Kept by the generic drop list; any thread that owns the list.
class PERU_GUI_EXPORT IDropListItem : public virtual IBase {
public:
    /// The text shown for the item.
    virtual String getText() = 0;
};

}  // namespace peru::gui
