// peru/gui/i_layout_client.h: what a layout object sees of its group.
#pragma once

#include <cstdint>

#include "peru/gui/i_layout_item.h"
#include "peru/i_base.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The children of a group, in order; GUI thread only.
class PERU_GUI_EXPORT ILayoutClient : public virtual IBase {
public:
    virtual int32_t getItemCount() const = 0;
    /// No range check: the caller keeps 0 <= index < count.
    virtual P<ILayoutItem> getItem(int32_t index) = 0;
    virtual PC<ILayoutItem> getItem(int32_t index) const = 0;
};

}  // namespace peru::gui
