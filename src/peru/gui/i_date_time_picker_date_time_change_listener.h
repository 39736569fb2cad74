// peru/gui/i_date_time_picker_date_time_change_listener.h: told of every change a user
// makes in a date-time picker.
#pragma once

#include "peru/date_time.h"
#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IDateTimePicker;

/// Added to a picker owning or not; GUI thread only.
class PERU_GUI_EXPORT IDateTimePickerDateTimeChangeListener : public virtual IBase {
public:
    /// `dateMode`: the record holds a date (else a time of day).
    virtual void dateTimeChanged(IDateTimePicker* picker, bool dateMode,
                                 const SDateTime& dateTime) = 0;
};

}  // namespace peru::gui
