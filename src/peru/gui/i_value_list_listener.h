// peru/gui/i_value_list_listener.h: the observer of an observable value list.
#pragma once

#include "peru/i_base.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru {

class IObservableValueList;

/// Told of the changes made through an observable list's own `set`,
/// `remove` and `clear`; called on the thread that changed the list.
class PERU_GUI_EXPORT IValueListListener : public virtual IBase {
public:
    /// An existing name got a new value.
    virtual void valueChanged(IObservableValueList* list, const String& name) = 0;
    /// A new name was added.
    virtual void valueAdded(IObservableValueList* list, const String& name) = 0;
    virtual void valueRemoved(IObservableValueList* list, const String& name) = 0;
    /// The list was cleared (also when it was empty already).
    virtual void valuesCleared(IObservableValueList* list) = 0;
};

}  // namespace peru
