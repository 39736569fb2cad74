// peru/gui/i_core_date_time_picker.h: the platform half of a date-time picker.
#pragma once

#include "peru/date_time.h"
#include "peru/gui/i_core_window.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IDateTimePickerDateTimeChangeListener;

/// Made by the window system's date-time picker factory for an
/// `IDateTimePicker`, as a date or a time picker. It keeps no date itself.
/// GUI thread only.
class PERU_GUI_EXPORT ICoreDateTimePicker : public virtual ICoreWindow {
public:
    /// A date picker takes year, month and day; a time picker the time of
    /// day on today's date.
    virtual void setDateTime(const SDateTime& dateTime) = 0;
    /// All zeros when the control shows no valid date.
    virtual SDateTime getDateTime() = 0;
    /// In the native control's format syntax; empty stays empty.
    virtual void setFormat(const String& format) = 0;
    virtual void addDateTimeChangeListener(IDateTimePickerDateTimeChangeListener* listener) = 0;
    virtual void
    addOwnedDateTimeChangeListener(IDateTimePickerDateTimeChangeListener* listener) = 0;
    /// False when `listener` was not added.
    virtual bool removeDateTimeChangeListener(IDateTimePickerDateTimeChangeListener* listener) = 0;
};

}  // namespace peru::gui
