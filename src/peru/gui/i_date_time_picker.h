// peru/gui/i_date_time_picker.h: the generic date-time picker as its core window
// uses it, and its change callbacks.
#pragma once

#include "peru/date_time.h"
#include "peru/gui/i_window.h"
#include "peru/i_frail_enum.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IDateTimePicker;

/// One change callback: `function` gets `argument`, the picker and the new
/// record. Nodes are linked from the head and owned by the picker.
struct SDateTimeCallbackNode {
    void (*function)(void* argument, IDateTimePicker* picker, const SDateTime& dateTime) = nullptr;
    void* argument = nullptr;
    SDateTimeCallbackNode* next = nullptr;
};

/// The owner of an `ICoreDateTimePicker`. GUI thread only.
class PERU_GUI_EXPORT IDateTimePicker : public virtual IWindow {
public:
    virtual SDateTimeCallbackNode* getDateTimeCallbacks() = 0;
    /// The entries of its `IDateTimePickerDateTimeChangeListener`s, each
    /// with its holding kind.
    virtual P<IFrailEnum> getDateTimeChangeListeners() = 0;
};

}  // namespace peru::gui
