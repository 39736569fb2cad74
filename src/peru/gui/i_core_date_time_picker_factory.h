// peru/gui/i_core_date_time_picker_factory.h: the window system's maker of a date-time
// picker's core window, registered under "peru.gui.CoreDateTimePickerFactory".
#pragma once

#include "peru/gui/i_core_date_time_picker.h"
#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/p_frail.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IWindow;

/// Registered by the platform window system; GUI thread only. `create`
/// answers a new core picker for `peer` (a date picker when `date`, else a
/// time picker), or raises the window-creation error (`CCastError` for a
/// peer of the wrong kind or without a realised parent).
class PERU_GUI_EXPORT ICoreDateTimePickerFactory : public virtual IBase {
public:
    /// `reference` is the peer's and is passed on unused.
    virtual P<ICoreDateTimePicker> create(IWindow* peer, const PFrail<IBase>& reference,
                                          bool date) = 0;
};

}  // namespace peru::gui
